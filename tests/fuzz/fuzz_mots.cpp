// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in word list: any bytes give a table or "Lecture au delà de la
// fin de fichier", never a read past the image.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "commun.h"
#include "words/table_mots.h"

namespace {

constexpr std::size_t Taille_liste = std::size_t(Nombre_mots_integres) * Taille_fiche_mot;

// Record i as the game must see it: at most 11 letters, the rest ignored.
void verifier_fiche(const Table_mots_t& table, const unsigned char* image, int i) {
  const unsigned char* fiche = image + std::size_t(i) * Taille_fiche_mot;
  std::size_t n = fiche[0] > Longueur_fiche_max ? Longueur_fiche_max : fiche[0];
  fuzz::exiger(table.mots[i] == std::string(reinterpret_cast<const char*>(fiche + 1), n), "word of a record");
  int32_t categorie;
  std::memcpy(&categorie, fiche + 12, 4);  // the machine is little-endian, as the file
  fuzz::exiger(table.categories[i] == categorie, "category of a record");
}

// Reads image (of taille bytes, maybe short) and checks every entry: the
// records there are taken, a short image stops at its first missing record.
void lire_et_verifier(Table_mots_t& table, const unsigned char* image, std::size_t taille, bool par_fichier) {
  bool refuse = false;
  try {
    if (par_fichier) {
      std::string chemin = fuzz::chemin("mots");
      fuzz::ecrire(chemin, std::string_view(reinterpret_cast<const char*>(image), taille));
      Lire_mots(table, chemin);
    } else {
      Lire_mots_octets(reinterpret_cast<const char*>(image), taille, table);
    }
  } catch (const Erreur_es& e) {
    fuzz::erreur_admise(e, {Es_fin_de_fichier});
    refuse = true;
  }
  fuzz::exiger(refuse == (taille < Taille_liste), "refused exactly when short");
  std::size_t completes = std::min(taille / Taille_fiche_mot, std::size_t(Nombre_mots_integres));
  for (std::size_t i = 0; i < completes; ++i) verifier_fiche(table, image, int(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::Menage menage;
  static auto table = std::make_unique<Table_mots_t>();

  // The bytes as they are: almost always a short list.
  lire_et_verifier(*table, data, size, false);

  // The bytes repeated into a whole list, cut just short of it, exact, or
  // with a tail, so that the full read and its end are reached too.
  if (size == 0) return 0;
  static std::vector<unsigned char> image;
  long ecart = long(data[0] % 48) - 16;
  std::size_t taille = std::size_t(long(Taille_liste) + ecart);
  image.resize(taille);
  for (std::size_t i = 0; i < taille; ++i) image[i] = data[i % size];
  lire_et_verifier(*table, image.data(), taille, data[size - 1] & 1);
  return 0;
}

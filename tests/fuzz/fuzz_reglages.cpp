// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: any bytes give the 40-byte record or "Lecture au delà de
// la fin de fichier", and a written record reads back byte for byte.
#include <cstdint>
#include <cstring>
#include <string>

#include "commun.h"
#include "words/reglages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static fuzz::Menage menage;
  std::string_view o(reinterpret_cast<const char*>(data), size);

  if (size >= Taille_reglages) {
    Reglages r = Reglages_depuis_octets(data);
    auto retour = Octets_reglages(r);
    fuzz::exiger(std::memcmp(retour.data(), data, Taille_reglages) == 0, "record from bytes and back");
  }

  std::string chemin = fuzz::chemin("data");
  fuzz::ecrire(chemin, o);
  Reglages image;
  image.Son = 12345;  // must survive a refused read
  try {
    Lire_reglages(image, chemin);
  } catch (const Erreur_es& e) {
    fuzz::erreur_admise(e, {Es_fin_de_fichier});
    fuzz::exiger(size < Taille_reglages, "refused a whole record");
    fuzz::exiger(image.Son == 12345, "image changed by a refused read");
    return 0;
  }
  fuzz::exiger(size >= Taille_reglages, "accepted a short file");
  auto lus = Octets_reglages(image);
  fuzz::exiger(std::memcmp(lus.data(), data, Taille_reglages) == 0, "record read from the file");

  // The writer leaves exactly the 40 bytes, whatever followed them before.
  Ecrire_reglages(image, chemin);
  std::string ecrit = fuzz::lire(chemin);
  fuzz::exiger(ecrit == std::string(o.substr(0, Taille_reglages)), "record written back");
  return 0;
}

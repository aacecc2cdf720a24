// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/table_mots.h"

#include "words/erreur_es.h"
#include "words/fichier.h"

#include <cstring>
#include <fcntl.h>
#include <memory>

Table_mots_t Table_mots;

namespace {
void lire_fiche(const unsigned char* fiche, std::string& mot, int32_t& categorie) {
  // A length above the record's room cannot come from a list made for the
  // game: the word is cut at the room there is, never read past its record.
  std::size_t n = fiche[0];
  if (n > Longueur_fiche_max) n = Longueur_fiche_max;
  mot.assign(reinterpret_cast<const char*>(fiche + 1), n);
  uint32_t brut = uint32_t(fiche[12]) | uint32_t(fiche[13]) << 8 | uint32_t(fiche[14]) << 16 |
                  uint32_t(fiche[15]) << 24;
  categorie = static_cast<int32_t>(brut);
}
}  // namespace

void Lire_mots_octets(const char* octets, std::size_t taille, Table_mots_t& table) {
  const auto* p = reinterpret_cast<const unsigned char*>(octets);
  for (int i = 0; i < Nombre_mots_integres; ++i) {
    std::size_t debut = std::size_t(i) * Taille_fiche_mot;
    if (debut + Taille_fiche_mot > taille) throw Erreur_es(Es_fin_de_fichier);
    lire_fiche(p + debut, table.mots[i], table.categories[i]);
  }
}

void Lire_mots(Table_mots_t& table, const std::string& chemin) {
  Fichier fichier(chemin, O_RDONLY);
  // The whole list is one read of 325,264 bytes; records beyond the list's
  // end are never looked at.
  constexpr std::size_t taille = std::size_t(Nombre_mots_integres) * Taille_fiche_mot;
  auto tampon = std::make_unique<char[]>(taille);
  std::size_t lu = fichier.lire(tampon.get(), taille);
  Lire_mots_octets(tampon.get(), lu, table);
  fichier.fermer();
}

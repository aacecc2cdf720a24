// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's three lists: a line of the file filed in them, a word typed
// or deleted, and what a save is to change in the file.
#include "words/perso.h"

#include "words/capitales.h"
#include "words/perso_interne.h"

#include <algorithm>
#include <optional>

using namespace perso_interne;

namespace {
// Takes the last word of a list that choix picks out of it.
template <typename Choix>
std::optional<Mot_liste> retirer_dernier(std::vector<Mot_liste>& liste, Choix choix) {
  const auto m = std::find_if(liste.rbegin(), liste.rend(), choix);
  if (m == liste.rend()) return std::nullopt;
  Mot_liste retire = std::move(*m);
  liste.erase(std::next(m).base());
  return retire;
}
}  // namespace

bool Listes_perso_t::modifie() const {
  if (!supprimees.empty()) return true;
  for (const auto& l : listes)
    for (const Mot_liste& m : l)
      if (m.ajoute) return true;
  return false;
}

void Listes_perso_t::vider() {
  for (auto& l : listes) l.clear();
  gardees = 0;
  taille_fichier = 0;
  supprimees.clear();
}

bool Entree_valide(std::string_view texte) {
  return Listes_perso_t::longueur_valide(texte.size()) && En_capitales(texte);
}

namespace {
Ajout ajouter(Listes_perso_t& perso, std::string_view mot, bool ajoute) {
  if (!Entree_valide(mot)) return Ajout::Invalide;
  auto& liste = perso.liste(mot.size());
  for (const Mot_liste& m : liste)
    if (m.jeu == mot) return Ajout::Existant;
  if (liste.size() >= std::size_t(Mots_par_liste_max)) return Ajout::Liste_pleine;
  // The file once saved: as read, the words added, this one, each with a
  // line end, and room for a longer count.
  std::int64_t taille = perso.taille_fichier + std::int64_t(mot.size()) + 2 + 16;
  for (const auto& l : perso.listes)
    for (const Mot_liste& m : l)
      if (m.ajoute) taille += std::int64_t(m.octets.size()) + 2;
  if (ajoute && taille > Taille_perso_max) return Ajout::Fichier_plein;
  // A valid entry is capitals A to Z: shown and played as typed.
  const std::string tape(mot);
  liste.push_back({tape, tape, tape, ajoute});
  return Ajout::Fait;
}
}  // namespace

Ajout Ajouter_mot(Listes_perso_t& perso, std::string_view mot) { return ajouter(perso, mot, true); }

bool Supprimer_mot(Listes_perso_t& perso, std::string_view texte) {
  for (auto& liste : perso.listes)
    if (auto m = retirer_dernier(liste, [&](const Mot_liste& l) { return l.texte == texte; })) {
      // A word added in this session leaves no trace; one of the file is
      // deleted again from the file as it is at the save.
      if (!m->ajoute) perso.supprimees.push_back(std::move(m->octets));
      return true;
    }
  return false;
}

void Ranger_ligne(Listes_perso_t& perso, std::string_view ligne) {
  std::string jeu;
  const std::size_t i = liste_de_ligne(ligne, {perso.compte(6), perso.compte(7), perso.compte(8)}, jeu);
  if (i == Non_listee) {
    ++perso.gardees;
    return;
  }
  Mot_liste& mot = perso.listes[i].emplace_back();
  mot.octets.assign(ligne);
  mot.texte = Texte_de_ligne(ligne);
  mot.jeu = std::move(jeu);
}

std::string Contenu_perso(const Listes_perso_t& perso) {
  std::string contenu = std::to_string(perso.Total_perso()) + "\r\n";
  for (const auto& liste : perso.listes)
    for (const Mot_liste& m : liste) {
      contenu += m.octets;
      contenu += "\r\n";
    }
  return contenu;
}

Modifications_perso Modifications_de(const Listes_perso_t& perso) {
  Modifications_perso m;
  m.supprimees = perso.supprimees;
  for (const auto& liste : perso.listes)
    for (const Mot_liste& mot : liste)
      if (mot.ajoute) m.ajouts.push_back(mot.octets);
  return m;
}

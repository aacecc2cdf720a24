// SPDX-License-Identifier: GPL-3.0-or-later
// A save's changes merged into `perso` as it is at the save: every line the
// session did not touch stays where it stood, byte for byte.
#include "words/perso.h"

#include "words/perso_interne.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

using namespace perso_interne;

namespace {

constexpr std::size_t Aucune = SIZE_MAX;

// One line of the file as it stands: its bytes, and the line end after it
// (CR LF, LF, CR or CR CR LF; none for a last line without one).
struct Ligne_brute {
  std::string_view texte;
  std::string_view fin;
};

// The lines of a text in order, line ends included, so that putting them
// end to end gives the text back byte for byte.
class Lignes_brutes {
public:
  explicit Lignes_brutes(std::string_view texte) : texte_(texte) {}
  bool suivante(Ligne_brute& ligne) {
    if (pos_ >= texte_.size()) return false;
    std::size_t fin = pos_;
    while (fin < texte_.size() && texte_[fin] != '\r' && texte_[fin] != '\n') ++fin;
    ligne.texte = texte_.substr(pos_, fin - pos_);
    std::size_t apres = fin;
    for (std::string_view f : {"\r\r\n", "\r\n", "\n", "\r"})
      if (texte_.substr(fin, f.size()) == f) {
        apres = fin + f.size();
        break;
      }
    ligne.fin = texte_.substr(fin, apres - fin);
    pos_ = apres;
    return true;
  }

private:
  std::string_view texte_;
  std::size_t pos_ = 0;
};

// A line as the readers see it: without its 0x1A bytes.
std::string_view sans_fin_de_texte(std::string_view texte, std::string& tampon) {
  if (texte.find(Fin_de_texte) == std::string_view::npos) return texte;
  tampon.clear();
  for (char c : texte)
    if (c != Fin_de_texte) tampon.push_back(c);
  return tampon;
}

// Where a file's count stands in its raw line: from the first character
// that is no blank to the end of the number, 0x1A bytes among its digits
// included.
std::pair<std::size_t, std::size_t> place_du_compte(std::string_view brut) {
  std::size_t debut = 0;
  while (debut < brut.size() && static_cast<unsigned char>(brut[debut]) <= 0x20) ++debut;
  std::size_t fin = debut;
  if (fin < brut.size() && (brut[fin] == '+' || brut[fin] == '-')) ++fin;
  while (fin < brut.size() && ((brut[fin] >= '0' && brut[fin] <= '9') || brut[fin] == Fin_de_texte)) ++fin;
  return {debut, fin};
}

// The file's lines behind the byte order marks at its start, in UTF-8: a
// UTF-16 file is merged, and written back, in UTF-8 behind one UTF-8 mark.
// Every UTF-8 mark at the start of another file stays, however many. The
// text of a UTF-16 file is held in converti.
struct Texte_du_fichier {
  std::string_view marque;
  std::string_view lignes;
};
Texte_du_fichier separer_les_marques(std::string_view fichier, std::string& converti) {
  if (const int utf16 = marque_utf16(fichier)) {
    Utf16 decodeur(utf16 == 2);
    decodeur.convertir(fichier.substr(2), converti);
    decodeur.finir(converti);
    std::string_view lignes = converti;
    while (lignes.substr(0, Marque_ordre_utf8.size()) == Marque_ordre_utf8) lignes.remove_prefix(Marque_ordre_utf8.size());
    return {Marque_ordre_utf8, lignes};
  }
  std::size_t n = 0;
  while (fichier.substr(n, Marque_ordre_utf8.size()) == Marque_ordre_utf8) n += Marque_ordre_utf8.size();
  return {fichier.substr(0, n), fichier.substr(n)};
}

// The file's lines as the reader files them (raw line numbers): which of
// them are listed, where each length's list ends, which lines the deletions
// can take, which added words are there already.
struct Releve {
  std::size_t ligne_du_compte = Aucune;
  std::size_t lignes_comptees = 0;  // word lines after the count line
  std::string_view fin_de_ligne;    // the file's own line end
  std::array<std::size_t, 3> derniere_listee{Aucune, Aucune, Aucune};
  std::array<int, 3> listees{0, 0, 0};
  // Deleted bytes -> the listed lines holding them.
  std::map<std::string_view, std::vector<std::size_t>> a_supprimer;
  // Added word -> the listed lines that play it.
  std::map<std::string_view, std::vector<std::size_t>> deja_la;
};

Releve relever(std::string_view lignes, const Modifications_perso& modifications) {
  Releve r;
  for (const std::string& l : modifications.supprimees) r.a_supprimer.emplace(l, std::vector<std::size_t>{});
  for (const std::string& l : modifications.ajouts) r.deja_la.emplace(l, std::vector<std::size_t>{});
  Lignes_brutes brutes(lignes);
  Classeur_de_lignes classeur;
  std::string tampon;
  std::string jeu;
  std::size_t nombre = 0;
  for (Ligne_brute l; brutes.suivante(l); ++nombre) {
    if (r.fin_de_ligne.empty()) r.fin_de_ligne = l.fin;
    const std::string_view vue = sans_fin_de_texte(l.texte, tampon);
    const Ligne_classee classee = classeur.classer(vue, toute_blanche(vue));
    if (classee.du_compte) r.ligne_du_compte = nombre;
    if (!classee.mot) continue;
    if (!classee.du_compte) ++r.lignes_comptees;
    const std::size_t i = liste_de_ligne(classee.texte, r.listees, jeu);
    if (i == Non_listee) continue;
    ++r.listees[i];
    r.derniere_listee[i] = nombre;
    if (auto s = r.a_supprimer.find(classee.texte); s != r.a_supprimer.end()) s->second.push_back(nombre);
    if (auto d = r.deja_la.find(jeu); d != r.deja_la.end()) d->second.push_back(nombre);
  }
  return r;
}

// What the merge changes: the lines it leaves out, the words it adds after
// a line and at the end, and the count it writes.
struct Changements {
  std::set<std::size_t> supprimees;
  std::array<int, 3> supprimees_par_longueur{0, 0, 0};
  // The text after the count deleted leaves the count line, rewritten.
  bool reste_supprime = false;
  std::map<std::size_t, std::vector<std::string_view>> apres_la_ligne;
  std::vector<std::string_view> a_la_fin;
  std::size_t lignes_comptees = 0;
};

// Deletions first: each takes the last listed line of its bytes still
// there, so that a word deleted and typed again in one visit stays once.
void placer_les_suppressions(Releve& releve, const Modifications_perso& modifications, Changements& c) {
  for (const std::string& l : modifications.supprimees) {
    auto& places = releve.a_supprimer[l];
    if (places.empty()) continue;  // deleted meanwhile by someone else
    c.supprimees.insert(places.back());
    places.pop_back();
    ++c.supprimees_par_longueur[Listes_perso_t::index(Longueur_de_ligne(l))];
  }
  c.reste_supprime = releve.ligne_du_compte != Aucune && c.supprimees.erase(releve.ligne_du_compte) > 0;
  c.lignes_comptees = releve.lignes_comptees - c.supprimees.size();
}

// Then additions: a word that a line left plays already is not added
// twice; one whose list is full goes at the end, unlisted but kept.
void placer_les_ajouts(Releve& releve, const Modifications_perso& modifications, Changements& c) {
  for (const std::string& mot : modifications.ajouts) {
    const auto& places = releve.deja_la[mot];
    if (std::any_of(places.begin(), places.end(), [&](std::size_t n) {
          return !c.supprimees.count(n) && !(n == releve.ligne_du_compte && c.reste_supprime);
        }))
      continue;
    const std::size_t i = Listes_perso_t::index(mot.size());
    ++c.lignes_comptees;
    if (releve.listees[i] - c.supprimees_par_longueur[i] >= Mots_par_liste_max || releve.derniere_listee[i] == Aucune) {
      c.a_la_fin.push_back(mot);
      continue;
    }
    ++releve.listees[i];
    c.apres_la_ligne[releve.derniere_listee[i]].push_back(mot);
  }
  // Lines appended as they are count as the file's.
  Lignes_brutes fin(modifications.a_la_fin);
  std::string tampon;
  for (Ligne_brute l; fin.suivante(l);) c.lignes_comptees += !toute_blanche(sans_fin_de_texte(l.texte, tampon));
}

// The merged file goes out a piece at a time: it is never held whole.
class Sortie {
public:
  explicit Sortie(const Ecrire_morceau& ecrire) : ecrire_(ecrire) {}
  Sortie& operator+=(std::string_view morceau) {
    if (!morceau.empty()) ecrire_(morceau);
    return *this;
  }

private:
  const Ecrire_morceau& ecrire_;
};

// Second pass: every line copied as it stands, but for the count, the
// deleted lines and the added ones.
void recopier(const Texte_du_fichier& texte, const Releve& releve, const Changements& c,
              const Modifications_perso& modifications, Sortie& sortie) {
  const std::string_view fin_de_ligne = releve.fin_de_ligne.empty() ? std::string_view("\r\n") : releve.fin_de_ligne;
  sortie += texte.marque;
  const std::string compte = std::to_string(std::min<std::size_t>(c.lignes_comptees, INT32_MAX));
  if (releve.ligne_du_compte == Aucune) {
    sortie += compte;
    sortie += fin_de_ligne;
  }
  Lignes_brutes lignes(texte.lignes);
  std::size_t n = 0;
  bool fin_manquante = false;
  for (Ligne_brute l; lignes.suivante(l); ++n) {
    if (n == releve.ligne_du_compte) {
      const auto [debut, fin] = place_du_compte(l.texte);
      sortie += l.texte.substr(0, debut);
      sortie += compte;
      if (!c.reste_supprime) sortie += l.texte.substr(fin);
      sortie += l.fin;
      fin_manquante = l.fin.empty();
    } else if (!c.supprimees.count(n)) {
      sortie += l.texte;
      sortie += l.fin;
      fin_manquante = l.fin.empty();
    }
    if (auto a = c.apres_la_ligne.find(n); a != c.apres_la_ligne.end()) {
      if (fin_manquante) sortie += fin_de_ligne;
      // A CR before the LF or CR LF that ends the next line would join them
      // into one line end: the added lines then end with CR LF.
      const std::string_view suite =
          texte.lignes.substr(std::size_t(l.fin.data() + l.fin.size() - texte.lignes.data()));
      const bool lf_ensuite = suite.substr(0, 1) == "\n" || suite.substr(0, 2) == "\r\n";
      const std::string_view fin = lf_ensuite && fin_de_ligne == "\r" ? std::string_view("\r\n") : fin_de_ligne;
      for (std::string_view mot : a->second) {
        sortie += mot;
        sortie += fin;
      }
      fin_manquante = false;
    }
  }
  if (!c.a_la_fin.empty() || !modifications.a_la_fin.empty()) {
    if (fin_manquante) sortie += fin_de_ligne;
    for (std::string_view mot : c.a_la_fin) {
      sortie += mot;
      sortie += fin_de_ligne;
    }
    sortie += modifications.a_la_fin;
  }
}

}  // namespace

void Fusionner_perso(std::string_view fichier, const Modifications_perso& modifications, const Ecrire_morceau& ecrire) {
  std::string converti;
  const Texte_du_fichier texte = separer_les_marques(fichier, converti);
  Releve releve = relever(texte.lignes, modifications);
  Changements changements;
  placer_les_suppressions(releve, modifications, changements);
  placer_les_ajouts(releve, modifications, changements);
  Sortie sortie(ecrire);
  recopier(texte, releve, changements, modifications, sortie);
}

std::string Fusionner_perso(std::string_view fichier, const Modifications_perso& modifications) {
  std::string sortie;
  Fusionner_perso(fichier, modifications, [&](std::string_view morceau) { sortie += morceau; });
  return sortie;
}

#include "words/perso.h"

#include "words/erreur_es.h"
#include "words/fichier.h"

#include <cerrno>
#include <climits>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int Fin = -1;
constexpr char Fin_de_texte = 0x1A;  // ends the text as the file's real end does

// Bytes of a text file, from a file or from memory, with 0x1A as an end.
class Source {
public:
  explicit Source(Fichier* fichier) : fichier_(fichier) {}
  explicit Source(std::string_view memoire) : donnees_(memoire) {}

  int regarder() {
    if (pos_ == donnees_.size() && !remplir()) return Fin;
    char c = donnees_[pos_];
    if (c == Fin_de_texte) {
      termine_ = true;
      return Fin;
    }
    return static_cast<unsigned char>(c);
  }
  int lire() {
    int c = regarder();
    if (c != Fin) ++pos_;
    return c;
  }

private:
  bool remplir() {
    if (!fichier_ || termine_) return false;
    std::size_t n = fichier_->lire(tampon_.data(), tampon_.size());
    if (n == 0) {
      termine_ = true;
      return false;
    }
    donnees_ = std::string_view(tampon_.data(), n);
    pos_ = 0;
    return true;
  }

  Fichier* fichier_ = nullptr;
  std::array<char, 65536> tampon_{};
  std::string_view donnees_;
  std::size_t pos_ = 0;
  bool termine_ = false;
};

// Line 1: blanks and control characters skipped, then a decimal integer up
// to the next such character. An empty file gives 0.
int32_t lire_compte(Source& s) {
  while (s.regarder() != Fin && s.regarder() <= 0x20) s.lire();
  std::string jeton;
  while (s.regarder() != Fin && s.regarder() > 0x20) {
    int c = s.lire();
    // Anything that long is no number of the game's; stop keeping it.
    if (jeton.size() < 32) jeton.push_back(static_cast<char>(c));
    else jeton = "x";
  }
  if (jeton.empty()) return 0;
  std::size_t i = 0;
  bool negatif = false;
  if (jeton[0] == '+' || jeton[0] == '-') {
    negatif = jeton[0] == '-';
    i = 1;
  }
  if (i == jeton.size()) throw Erreur_es(Es_saisie_numerique);
  long long valeur = 0;
  for (; i < jeton.size(); ++i) {
    if (jeton[i] < '0' || jeton[i] > '9') throw Erreur_es(Es_saisie_numerique);
    valeur = valeur * 10 + (jeton[i] - '0');
    if (valeur > 2147483648LL) throw Erreur_es(Es_saisie_numerique);
  }
  if (negatif) valeur = -valeur;
  if (valeur > INT32_MAX || valeur < INT32_MIN) throw Erreur_es(Es_saisie_numerique);
  return static_cast<int32_t>(valeur);
}

// Everything up to and including the next CR, and one LF right after it.
void sauter_fin_de_ligne(Source& s) {
  for (;;) {
    int c = s.lire();
    if (c == Fin) return;
    if (c == '\r') break;
  }
  if (s.regarder() == '\n') s.lire();
}

Lecture_perso lire(Source& s, int32_t plafond,
                   const std::function<void(std::string_view)>& recevoir) {
  Lecture_perso r;
  r.compte = lire_compte(s);
  sauter_fin_de_ligne(s);
  int32_t n = r.compte < 0 ? 0 : r.compte;
  if (plafond != Sans_plafond && n > plafond) n = plafond;
  r.demandes = n;
  std::string mot;
  for (int32_t k = 0; k < n; ++k) {
    if (s.regarder() == Fin) break;  // every line from here on is empty
    mot.clear();
    for (int c = s.regarder(); c != Fin && c != '\r'; c = s.regarder()) {
      s.lire();
      if (mot.size() < Longueur_mot_gardee) mot.push_back(static_cast<char>(c));
    }
    sauter_fin_de_ligne(s);
    ++r.lus;
    recevoir(mot);
  }
  return r;
}

}  // namespace

Lecture_perso Lire_octets_perso(std::string_view octets, int32_t plafond,
                                const std::function<void(std::string_view)>& recevoir) {
  Source s(octets);
  return lire(s, plafond, recevoir);
}

Lecture_perso Lire_fichier_perso(const std::string& chemin, int32_t plafond,
                                 const std::function<void(std::string_view)>& recevoir) {
  Fichier fichier(chemin, O_RDONLY);
  auto source = std::make_unique<Source>(&fichier);
  Lecture_perso r = lire(*source, plafond, recevoir);
  fichier.fermer();
  return r;
}

void Listes_perso_t::vider() {
  for (int l = 0; l < 3; ++l) {
    for (int p = 1; p <= comptes[l]; ++p) listes[l][p].clear();
    comptes[l] = 0;
  }
}

bool Entree_valide(std::string_view texte) {
  if (!Listes_perso_t::longueur_valide(texte.size())) return false;
  for (char c : texte)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

Ajout Ajouter_mot(Listes_perso_t& listes, int32_t& total, std::string_view mot) {
  if (!Entree_valide(mot)) return Ajout::Invalide;
  for (int p = 1; p <= listes.compte(mot.size()); ++p)
    if (listes.mot(mot.size(), p) == mot) return Ajout::Existant;
  if (listes.compte(mot.size()) >= Mots_par_liste_max) return Ajout::Liste_pleine;
  int32_t& compte = listes.compte(mot.size());
  ++compte;
  listes.mot(mot.size(), compte) = std::string(mot);
  ++total;
  return Ajout::Fait;
}

bool Supprimer_mot(Listes_perso_t& listes, int32_t& total, std::string_view mot) {
  if (!Listes_perso_t::longueur_valide(mot.size())) return false;
  int32_t& compte = listes.compte(mot.size());
  int trouve = 0;
  for (int p = 1; p <= compte; ++p)
    if (listes.mot(mot.size(), p) == mot) trouve = p;
  if (trouve == 0) return false;
  for (int p = trouve; p < compte; ++p)
    listes.mot(mot.size(), p) = std::move(listes.mot(mot.size(), p + 1));
  listes.mot(mot.size(), compte).clear();
  --compte;
  --total;
  return true;
}

bool Lire_perso(Listes_perso_t& listes, int32_t& total, const std::string& chemin) {
  struct stat info {};
  if (::stat(chemin.c_str(), &info) != 0) {
    if (errno != ENOENT) throw Erreur_es::depuis_errno(errno);
    Ecrire_atomique(chemin, "0\r\n");
  }
  listes.vider();
  total = 0;
  Lecture_perso r = Lire_fichier_perso(chemin, Sans_plafond, [&](std::string_view mot) {
    if (!Listes_perso_t::longueur_valide(mot.size())) return;
    int32_t& compte = listes.compte(mot.size());
    if (compte >= Mots_par_liste_max) return;
    ++compte;
    listes.mot(mot.size(), compte) = std::string(mot);
  });
  // The total counts the words the lists really hold, so that the next save
  // writes a count line that matches its word lines.
  total = listes.somme();
  return r.compte <= 0;
}

std::string Contenu_perso(const Listes_perso_t& listes, int32_t total) {
  std::string contenu = std::to_string(total) + "\r\n";
  contenu.reserve(contenu.size() + std::size_t(listes.somme()) * 10);
  for (std::size_t longueur = 6; longueur <= 8; ++longueur) {
    for (int p = 1; p <= listes.compte(longueur); ++p) {
      contenu += listes.mot(longueur, p);
      contenu += "\r\n";
    }
  }
  return contenu;
}

void Ecrire_perso(const Listes_perso_t& listes, int32_t total, const std::string& chemin) {
  Ecrire_atomique(chemin, Contenu_perso(listes, total));
}

std::array<int32_t, 3> Compter_perso(const std::string& chemin) {
  std::array<int32_t, 3> comptes{};
  Lire_fichier_perso(chemin, Sans_plafond, [&](std::string_view mot) {
    if (Listes_perso_t::longueur_valide(mot.size())) ++comptes[Listes_perso_t::index(mot.size())];
  });
  return comptes;
}

int32_t Charger_perso(Table_mots_t& table, const std::string& chemin) {
  int slot = Nombre_mots_integres;
  Lecture_perso r = Lire_fichier_perso(chemin, Nombre_mots_perso_max, [&](std::string_view mot) {
    table.mots[slot].assign(mot);
    table.categories[slot] = Categorie_perso;
    ++slot;
  });
  for (; slot < Nombre_mots_integres + r.demandes; ++slot) {
    table.mots[slot].clear();
    table.categories[slot] = Categorie_perso;
  }
  return r.demandes;
}

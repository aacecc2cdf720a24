// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/regles.h"

namespace Regles {
namespace {
// Carries one Etat_partie through a match: a word is chosen, a row is opened and pre-filled, keys
// fill Mot_tape and Saisie together, Marquer turns the try into Marques, and Reveler_marque copies
// those into the grid column by column. The marks of earlier rows decide which letters later rows
// are given, so a row must be fully revealed before Fin_du_mot or Preremplir_ligne looks at the
// next one. Grid rows and columns count from 1, while the strings count from 0.
char16_t lettre(const std::string& mot, int c) {
  // Past the end of the word the cell gets 0, so a short try leaves empty cells. The cast keeps a
  // byte above 127 from turning negative before it widens.
  return c <= int(mot.size()) ? char16_t(static_cast<unsigned char>(mot[c - 1])) : char16_t(0);
}

// Letter c of the word is given in that row when it opens: the first letter
// always, and every letter found in place (red) in an earlier row.
bool Lettre_donnee(const Etat_partie& e, int ligne, int c) {
  if (c == 1) return true;
  for (int r = 1; r < ligne; ++r)
    if (e.Lignes[r][c].Marque == Marque_place) return true;
  return false;
}

// The row gives the whole word when it opens.
bool Ligne_entiere(const Etat_partie& e, int ligne) {
  for (int c = 1; c <= e.Nombre_lettres; ++c)
    if (!Lettre_donnee(e, ligne, c)) return false;
  return true;
}
}  // namespace

void Nouvelle_partie(Etat_partie& e, int nombre_lettres, int nombre_joueurs) {
  e = Etat_partie{};
  e.Nombre_lettres = nombre_lettres;
  // One row fewer than letters: a 7-letter word gets 6 rows.
  e.Nombre_lignes = nombre_lettres - 1;
  e.Nombre_joueurs = nombre_joueurs;
}

void Vider_grille(Etat_partie& e) {
  for (Rangee& ligne : e.Lignes) ligne.fill({});
  e.Ligne_courante = 1;
}

void Vider_saisie(Etat_partie& e) {
  e.Saisie.fill({});
  e.Position_saisie = 0;
  e.Mot_tape.clear();
}

void Reponse_en_saisie(Etat_partie& e, const std::string& mot) {
  for (int c = 1; c <= e.Nombre_lettres; ++c) e.Saisie[c] = {lettre(mot, c), Marque_place};
}

void Choisir_mot(Etat_partie& e, const std::string& mot, int position_pioche) {
  e.Mot_cherche = mot;
  e.Position_pioche = position_pioche;
  e.Mot_trouve = false;
  e.Marques.clear();
}

void Remettre_barres(Etat_partie& e) {
  e.Tics_joueur1 = 0;
  e.Tics_joueur2 = 0;
}

void Ouvrir_saisie(Etat_partie& e) { e.Saisie_ouverte = !Partie_gagnee(e); }

void Fermer_saisie(Etat_partie& e) { e.Saisie_ouverte = false; }

void Ouvrir_ligne(Etat_partie& e) {
  for (int c = 1; c <= e.Nombre_lettres; ++c) e.Lignes[e.Ligne_courante][c] = {u'.', 0};
}

// Writes the given cells and no others, so Ouvrir_ligne must run first to put the dots in the
// rest. With red marks in columns 3 and 5 of earlier rows, columns 1, 3 and 5 get their letters.
bool Preremplir_ligne(Etat_partie& e) {
  Rangee& ligne = e.Lignes[e.Ligne_courante];
  // The cells stay plain: a given letter is not a found one.
  for (int c = 1; c <= e.Nombre_lettres; ++c)
    if (Lettre_donnee(e, e.Ligne_courante, c)) ligne[c].Lettre = lettre(e.Mot_cherche, c);
  return Ligne_entiere(e, e.Ligne_courante);
}

Frappe Taper(Etat_partie& e, char16_t touche) {
  Frappe f;
  if (!e.Saisie_ouverte) return f;
  if (int(e.Mot_tape.size()) < e.Nombre_lettres) {
    // Only a to z are raised to capitals; any other character goes in as typed.
    const char16_t k = (touche >= u'a' && touche <= u'z') ? char16_t(touche - u'a' + u'A') : touche;
    ++e.Position_saisie;
    e.Mot_tape += k;
    e.Saisie[e.Position_saisie] = {k, 0};
    f.prise = true;
  }
  // Tested after the key is stored: with 6 letters, the sixth key returns both prise and complete.
  if (int(e.Mot_tape.size()) == e.Nombre_lettres) {
    e.Saisie_ouverte = false;
    f.complete = true;
  }
  return f;
}

std::string Essai(const Etat_partie& e) {
  std::string essai;
  for (char16_t k : e.Mot_tape) essai += k <= 0xFF ? char(k) : '?';
  return essai;
}

bool Essai_valide(const Etat_partie& e) { return Mot_valide(Essai(e), e.Nombre_lettres); }

void Commencer_evaluation(Etat_partie& e) {
  e.Mot_trouve = false;
  e.Saisie_ouverte = false;
  Remettre_barres(e);
}

void Effacer_ligne(Etat_partie& e, int ligne) { e.Lignes[ligne].fill({}); }

void Ecrire_lettre(Etat_partie& e, int ligne, int colonne) {
  e.Lignes[ligne][colonne].Lettre = lettre(Essai(e), colonne);
}

char Reveler_marque(Etat_partie& e, int colonne) {
  const char marque = colonne <= int(e.Marques.size()) ? e.Marques[colonne - 1] : Marque_absente;
  e.Lignes[e.Ligne_courante][colonne].Marque = marque;
  return marque;
}

void Montrer_lettre(Etat_partie& e, int ligne, int colonne, const std::string& mot) {
  e.Lignes[ligne][colonne] = {lettre(mot, colonne), Marque_place};
}

void Marquer(Etat_partie& e) {
  e.Marques = Marquer_essai(Essai(e), e.Mot_cherche);
  // Marks that are all in place but fewer than the word's letters do not count as found.
  e.Mot_trouve = Tout_bien_place(e.Marques) && int(e.Marques.size()) == e.Nombre_lettres;
}

Fin_mot Fin_du_mot(const Etat_partie& e) {
  // Tested first, so a word found in the last row scores. The row count comes next and keeps
  // Ligne_entiere within the grid: with 5 rows, row 5 gives 6 > 5 and stops there.
  if (e.Mot_trouve) return Fin_mot::Trouve;
  const int suivante = e.Ligne_courante + 1;
  if (suivante > e.Nombre_lignes) return Fin_mot::Lignes_epuisees;
  return Ligne_entiere(e, suivante) ? Fin_mot::Ligne_complete : Fin_mot::Aucune;
}

bool Avancer_ligne(Etat_partie& e) {
  ++e.Ligne_courante;
  return e.Ligne_courante <= e.Nombre_lignes;
}

void Decaler_lignes(Etat_partie& e) {
  // Runs from the top down, so each row is read before it is overwritten.
  for (int r = 1; r < e.Nombre_lignes; ++r) e.Lignes[r] = e.Lignes[r + 1];
}

void Marquer_point(Etat_partie& e) { ++e.Score(e.Joueur_courant); }

bool Partie_gagnee(const Etat_partie& e) {
  return e.Score_joueur1 >= Score_gagnant || e.Score_joueur2 >= Score_gagnant;
}

void Attendre_ok(Etat_partie& e) {
  e.Saisie_ouverte = false;
  e.Reponse_attendue = true;
}

void Ok_donne(Etat_partie& e) {
  Vider_grille(e);
  e.Reponse_attendue = false;
}

void Finir_partie(Etat_partie& e) {
  e.Saisie_ouverte = false;
  e.Partie_finie = true;
}

void Arreter(Etat_partie& e) {
  e.Saisie_ouverte = false;
  e.Reponse_attendue = false;
}

// 3 minus the player swaps 1 and 2.
void Passer_tour(Etat_partie& e) { e.Joueur_courant = e.Nombre_joueurs == 2 ? 3 - e.Joueur_courant : 1; }

bool Compter_tic(Etat_partie& e) {
  const int joueur = e.Nombre_joueurs == 2 ? e.Joueur_courant : 1;
  int& tics = e.Tics(joueur);
  if (++tics < Tics_par_essai) return false;
  tics = 0;
  Vider_saisie(e);
  if (e.Nombre_joueurs == 2) e.Joueur_courant = 3 - joueur;
  return true;
}

void Compter_tic_retenu(Etat_partie& e) {
  int& tics = e.Tics(e.Nombre_joueurs == 2 ? e.Joueur_courant : 1);
  // The bar stops at Tics_par_essai - 1, so the next Compter_tic is the one that loses the try.
  if (tics + 1 < Tics_par_essai) ++tics;
}

}  // namespace Regles

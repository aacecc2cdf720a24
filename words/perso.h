// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal dictionary `perso`: a count line, then one word a line. The
// programs write every line ended by CR LF, with a count that matches; the
// player's own editors write LF or CR, forget the count, save UTF-8, leave
// blank lines. One reader takes all of these, for the editor, the settings
// count and the word pool alike, and the editor writes back every line it
// read.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "words/fichier.h"
#include "words/table_mots.h"

constexpr int Mots_par_liste_max = 10000;

// A line longer than this, without the blanks around it, holds no word for
// either program: the game's readers need no more of a line, so a file of one
// huge line costs them no more memory than a short one. The editor keeps
// every line whole, and lists none that long.
constexpr std::size_t Longueur_mot_gardee = 64;
bool Ligne_trop_longue(std::string_view ligne);
constexpr std::size_t Lignes_entieres = SIZE_MAX;

struct Lecture_perso {
  int32_t compte = 0;   // the count of line 1 as written: only a hint
  bool ligne_de_compte = false;  // line 1 holds a count
  int64_t lignes = 0;   // word lines handed over
  bool tronquee = false;  // the read stopped at its byte limit
};

// Reads the file's lines. A file that starts with a UTF-16 byte order mark
// is read as UTF-16 and handed over in UTF-8; a UTF-8 mark at the start is
// passed over. Blank lines at the start are passed over; the first other
// line is the count line when it starts with a whole number (blanks before
// it, a sign, any number of digits), and then the rest of that line, after
// the number, is a line like the others; otherwise there is no count line
// and that first line is a word line. Every line that follows is handed
// over, whatever the count says. A line ends at CR, at LF or at both (CR CR
// LF too); blank lines and 0x1A bytes (the end mark of old editors) are not
// words and are not handed over. Lines longer than longueur_max bytes are
// handed over cut: without the blanks before them, longueur_max bytes of
// the rest (twice that for the first line), and then the first byte that
// is no blank past the cut, so that Ligne_trop_longue says of a cut line
// what it says of the whole one. A failed read raises Erreur_es.
using Recevoir_ligne = std::function<void(std::string_view ligne)>;
Lecture_perso Lire_octets_perso(std::string_view octets, std::size_t longueur_max, const Recevoir_ligne& recevoir);
// From a file, reading at most octets_max bytes of it when given: the rest
// is left unread and tronquee says so.
Lecture_perso Lire_fichier_perso(const std::string& chemin, std::size_t longueur_max, const Recevoir_ligne& recevoir,
                                 std::int64_t octets_max = -1);

// True for the start of a text in an encoding the reader cannot take whole:
// UTF-32 (its mark reads as UTF-16's), or UTF-16 without its mark. The
// editor refuses such a file (Es_encodage_inconnu) and leaves it as it is.
// It is judged on the 4096 bytes that follow the count line's number and
// the blanks around it (Debut_du_texte), which a save rewrites: a file the
// editor takes is one it takes again once saved.
constexpr std::size_t Octets_juges_encodage = 4096;
std::size_t Debut_du_texte(std::string_view octets);
bool Encodage_inconnu(std::string_view debut);

// A personal word as the game's entry can type it: blanks around it left
// out (no-break and other Unicode spaces too), characters that show nothing
// (zero-width spaces and joiners, byte order marks) left out wherever they
// stand, accents written apart from their letter joined to it, small
// letters made capitals, accents and ligatures written as the game's own
// dictionary writes them (É as E, Œ as OE), read as UTF-8 or, failing that,
// one byte a letter. Empty for a word with anything else (a blank inside, a
// dot, a digit, a hyphen): no try could ever equal it.
std::string Mot_du_jeu(std::string_view ligne);

// A line as the player sees it, in UTF-8, read the same way: accents
// joined to their letters, characters that show nothing left out, line and
// paragraph separators shown as the sign U+2424, so that it stays one line.
std::string Texte_de_ligne(std::string_view ligne);

// The letters of a line as the editor files it: those of its game word when
// it has one (SŒURS is SOEURS, 6), else its characters as the player sees
// them once the blanks around it are left out.
std::size_t Longueur_de_ligne(std::string_view ligne);

// ---------------------------------------------------------------------------
// The game's side: personal words by length, as the pool takes them.

// Words of 6, 7 and 8 letters of the file, each as Mot_du_jeu gives it,
// once each however often it is written (ÉCOLES, ECOLES and écoles are one
// word), at most 10000 of a length, in file order. The game reads no more
// than it needs: it stops once the three lengths have 10000 words each, and
// never reads past the editor's limit (Taille_perso_max); a file larger than
// that gives the words of its start, and tronque says so.
struct Mots_perso_jeu {
  std::array<std::vector<std::string>, 3> par_longueur;  // 6, 7, 8 letters
  bool tronque = false;
  const std::vector<std::string>& mots(int lettres) const { return par_longueur[std::size_t(lettres - 6)]; }
};
Mots_perso_jeu Charger_perso(const std::string& chemin = "perso");
Mots_perso_jeu Mots_perso_de_octets(std::string_view octets);

// ---------------------------------------------------------------------------
// The editor's side.

// One listed word: the line as read (or as typed), what the list shows, and
// whether this session added it.
struct Mot_liste {
  std::string octets;
  std::string texte;  // UTF-8
  std::string jeu;    // the game word, empty when it has none
  bool ajoute = false;
};

// The editor's dictionary: the words of 6, 7 and 8 letters in three lists,
// at most 10000 each. Every other line of the file stays in the file and
// only its number is held: a save copies the file as it then is, changing
// only the lines this session added or deleted.
struct Listes_perso_t {
  std::array<std::vector<Mot_liste>, 3> listes;
  int64_t gardees = 0;  // lines of the file no list shows
  int64_t taille_fichier = 0;  // the file's size when it was read
  // Lines of the file deleted in this session, as read: a save deletes them
  // again from the file as it is then.
  std::vector<std::string> supprimees;

  static bool longueur_valide(std::size_t longueur) { return longueur >= 6 && longueur <= 8; }
  static std::size_t index(std::size_t longueur) { return longueur - 6; }
  std::vector<Mot_liste>& liste(std::size_t longueur) { return listes[index(longueur)]; }
  const std::vector<Mot_liste>& liste(std::size_t longueur) const { return listes[index(longueur)]; }
  int32_t compte(std::size_t longueur) const { return int32_t(liste(longueur).size()); }
  // Words in the three lists.
  int32_t Total_perso() const { return compte(6) + compte(7) + compte(8); }
  // Every word line of the file: the listed words and the rest.
  int64_t lignes() const { return Total_perso() + gardees; }
  // True once a word was added or deleted since the file was read.
  bool modifie() const;
  void vider();
};

enum class Ajout { Fait, Existant, Invalide, Liste_pleine, Fichier_plein };

// The editor's entry test: 6, 7 or 8 capitals A to Z.
bool Entree_valide(std::string_view texte);

// Appends a typed word to the list of its length. A word the list already
// holds, in whatever writing the game folds to the same word, is Existant.
// One that would take the file past Taille_perso_max, once saved with the
// words already added, is Fichier_plein: the editor never writes a file it
// would then refuse.
Ajout Ajouter_mot(Listes_perso_t& perso, std::string_view mot);
// Removes the last listed word shown as texte (UTF-8); false when no list
// shows it.
bool Supprimer_mot(Listes_perso_t& perso, std::string_view texte);

// Files one line read from the file: in the list of its length, or, when it
// has none or that list is full, among the kept lines.
void Ranger_ligne(Listes_perso_t& perso, std::string_view ligne);

// The largest file the editor makes: 64 MiB, some seven million lines, over
// two hundred times what its three lists can show. A save copies the whole
// file, and beyond this the copy would hold the window up for seconds. It
// opens files a little larger (lines appended by other programs), so that
// words can still be deleted from them.
constexpr std::int64_t Taille_perso_max = std::int64_t(64) << 20;
constexpr std::int64_t Taille_perso_lue_max = Taille_perso_max + (std::int64_t(1) << 20);

// The editor's load. Creates a missing file with the count line "0". Returns
// true when the file holds no word line at all, so that the caller can say
// "Le fichier est vide!!". On failure the dictionary is left empty and the
// error is raised: the file was not read whole. A file larger than
// Taille_perso_lue_max is refused (Es_trop_grand) and left as it is.
bool Lire_perso(Listes_perso_t& perso, const std::string& chemin = "perso");
Listes_perso_t Perso_de_octets(std::string_view octets);

// A dictionary written anew: the count, then the listed words of 6, 7 and 8
// letters in list order, each line ended by CR LF.
std::string Contenu_perso(const Listes_perso_t& perso);

// What a save changes in the file: the lines deleted (as read), the words
// added (as typed), and lines to append as they are.
struct Modifications_perso {
  std::vector<std::string> supprimees;
  std::vector<std::string> ajouts;
  std::string a_la_fin;
};
Modifications_perso Modifications_de(const Listes_perso_t& perso);

// The file as it becomes with these changes: the deletions first (each the
// last listed line of those bytes), then each added word that no line left
// plays already, after the last listed word of its length, or at the end of
// the file when there is none or when that list is full. Every other byte
// stays where it stood: blank lines, comments, a byte order mark, the text
// after the count. The count line is rewritten in place, or written first
// when the file has none; added lines end as the file's first line does (CR
// LF when none does). A UTF-16 file comes back in UTF-8 behind a UTF-8 mark.
std::string Fusionner_perso(std::string_view fichier, const Modifications_perso& modifications);
// The same, handed to ecrire a piece at a time.
void Fusionner_perso(std::string_view fichier, const Modifications_perso& modifications, const Ecrire_morceau& ecrire);

// The editor's save. Writes nothing when nothing changed. Otherwise, holding
// the lock beside the file (so that saves of other editors wait for it; one
// held elsewhere for longer than attente_verrou raises Es_verrou_occupe and
// leaves the file and perso as they were),
// reads the file again and applies this session's deletions and additions
// to what it holds now, so that words saved meanwhile by another editor or
// by hand stay; replaces the file whole or not at all, and done again when
// the file changed while it was being merged. perso then holds the file as
// saved. Returns true when the file was written.
bool Ecrire_perso(Listes_perso_t& perso, const std::string& chemin = "perso",
                  std::chrono::milliseconds attente_verrou = {});

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader, the editor's lists, the merge and the save of `perso`
// share, and no caller needs: the text's encodings, and the one reading of
// a line that tells what it holds for both programs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace perso_interne {

constexpr std::string_view Marque_ordre_utf8 = "\xEF\xBB\xBF";
// Old editors end the text with this byte; it is no letter of any word.
constexpr char Fin_de_texte = 0x1A;

// ---------------------------------------------------------------------------
// Encodings.

void en_utf8(std::string& texte, char32_t l);

// The UTF-16 byte order mark at the start of a text: 1 little-endian, 2
// big-endian, 0 none.
int marque_utf16(std::string_view debut);

// UTF-16 text turned into UTF-8 a piece at a time: a unit cut in two, or a
// high surrogate waiting for its pair, is kept for the next piece. A
// surrogate without its pair reads as U+FFFD.
class Utf16 {
public:
  explicit Utf16(bool gros_boutiste) : gros_boutiste_(gros_boutiste) {}
  void convertir(std::string_view octets, std::string& sortie);
  // The end of the text: what is left over reads as U+FFFD.
  void finir(std::string& sortie);

private:
  bool gros_boutiste_;
  unsigned moitie_ = 0;  // a first byte, with 0x100 set
  char32_t haute_ = 0;
};

// ---------------------------------------------------------------------------
// What a line holds.

inline bool toute_blanche(std::string_view ligne) {
  for (char c : ligne)
    if (static_cast<unsigned char>(c) > 0x20) return false;
  return true;
}

// A count at the start of a line: blanks, a sign, digits, then the end of
// the line or a blank. Gives the count (a number too large to hold as the
// nearest that is) and the place just after the digits, or Pas_de_compte
// when the line does not start with a number. The blanks after the number
// go with it: what follows them is the line's text.
constexpr std::size_t Pas_de_compte = std::string_view::npos;
std::size_t fin_du_compte(std::string_view ligne, int32_t& compte);

// One line of the file as both programs take it.
struct Ligne_classee {
  bool du_compte = false;  // the count line
  bool mot = false;        // it holds a word line: texte
  std::string_view texte;
};

// The lines of one file one after another, as every reader of it sorts
// them. Blank lines hold nothing. The first other line is the count line
// when it starts with a number, and then what follows the number is a word
// line of its own, unless it is blank; otherwise there is no count line and
// it is a word line. Every line after it is a word line.
class Classeur_de_lignes {
public:
  // ligne comes without its line end and its 0x1A bytes; blanche says
  // whether it is all blanks (the reader knows it also of the part of a
  // line it did not keep).
  Ligne_classee classer(std::string_view ligne, bool blanche) {
    if (blanche) return {};
    if (!premiere_) return {false, true, ligne};
    premiere_ = false;
    const std::size_t fin = fin_du_compte(ligne, compte_);
    if (fin == Pas_de_compte) return {false, true, ligne};
    ligne_de_compte_ = true;
    ligne.remove_prefix(fin);
    return {true, !toute_blanche(ligne), ligne};
  }
  // True until a line that is not blank was classed.
  bool avant_la_premiere() const { return premiere_; }
  int32_t compte() const { return compte_; }
  bool ligne_de_compte() const { return ligne_de_compte_; }

private:
  bool premiere_ = true;
  bool ligne_de_compte_ = false;
  int32_t compte_ = 0;
};

// Where the editor files a word line: the list of its length (index 0 for
// 6 letters), or Non_listee, among the kept lines, when it has no length of
// 6 to 8 letters or when that list is full. listees holds how many lines
// each list holds so far. jeu receives the game word of a listed line
// (empty when it has none).
constexpr std::size_t Non_listee = SIZE_MAX;
std::size_t liste_de_ligne(std::string_view ligne, const std::array<int, 3>& listees, std::string& jeu);

// Mot_du_jeu, written into jeu: a reader that files many lines keeps one
// string for all of them.
void mot_du_jeu(std::string_view ligne, std::string& jeu);

// A line's letters as the editor files it, its game word already worked out.
std::size_t longueur_listee(std::string_view ligne, const std::string& jeu);

// ---------------------------------------------------------------------------
// The file itself.

// The size of a file, or -1 when it is missing.
std::int64_t taille_de(const std::string& chemin);
// Raises Es_trop_grand past the largest file the editor opens.
void refuser_trop_grand(std::int64_t taille);

}  // namespace perso_interne

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input/output failures of the game's files, carried with the French text
// that the player sees in the error box.

#include <stdexcept>
#include <string>

// Error numbers as the game reports them. Codes that have no text of their
// own are shown as "Erreur E/S <code>".
enum Code_es : int {
  Es_introuvable = 2,
  Es_nom_incorrect = 3,
  Es_trop_de_fichiers = 4,
  Es_acces_refuse = 5,
  Es_fin_de_fichier = 100,
  Es_disque_plein = 101,
  Es_saisie_numerique = 106,
  // Beyond the run time's own codes: what the player can mend by hand.
  Es_dossier = 150,           // a folder has the file's name
  Es_boucle_liens = 151,      // symbolic links that lead back to themselves
  Es_fichier_special = 152,   // a pipe, a device, a socket
  Es_trop_grand = 153,        // too large for the editor
  Es_creation_refusee = 154,  // missing, and its folder takes no new file
  Es_modifie_sans_cesse = 155,  // rewritten again and again during a save
  Es_verrou_occupe = 156,       // another program holds the lock of its saves
  Es_verrou_inutilisable = 157, // the lock file cannot be used (its text names it)
  Es_encodage_inconnu = 158,    // UTF-32, or UTF-16 without its mark
  Es_disque_illisible = 159,    // the disk failed a read or a write
  Es_autre_disque = 160,        // a move across disks
  Es_perso_tronque = 161,       // read by the game only up to its limit
};

class Erreur_es : public std::runtime_error {
public:
  explicit Erreur_es(int code);
  int code() const { return code_; }
  // A system error with no text of its own: "Erreur E/S <numero>".
  static Erreur_es autre(int numero);
  // A code with a text of its own, made where the error is known.
  static Erreur_es avec_texte(int code, const std::string& texte) { return Erreur_es(code, texte); }

  // The system's error number turned into the game's code.
  static Erreur_es depuis_errno(int numero);

private:
  Erreur_es(int code, const std::string& texte);
  int code_;
};

// The French text of a code, without the full stop.
std::string Texte_erreur(int code);

// The text as the error box shows it: a full stop is added when missing.
std::string Texte_boite(const std::string& texte);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/erreur_es.h"

#include <cerrno>

// Turns failure numbers into exceptions that carry a code and a French text. depuis_errno sorts
// system numbers into the game's codes, whose wording comes from Texte_erreur; a number it does
// not know goes to autre, which keeps it as it is. Texte_boite then finishes the text for display.
Erreur_es::Erreur_es(int code) : std::runtime_error(Texte_erreur(code)), code_(code) {}

// Takes the text as given, without a lookup by code, which lets avec_texte name the very file at
// fault.
Erreur_es::Erreur_es(int code, const std::string& texte) : std::runtime_error(texte), code_(code) {}

Erreur_es Erreur_es::autre(int numero) {
  // System numbers overlap the game's own codes (EIO is 5): the text is
  // fixed here so that it can never read as another error.
  return Erreur_es(numero, "Erreur E/S " + std::to_string(numero));
}

// Builds the error but does not throw it. Callers must save errno before any cleanup such as
// close, which may change it.
Erreur_es Erreur_es::depuis_errno(int numero) {
  switch (numero) {
    case ENOENT:
      return Erreur_es(Es_introuvable);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return Erreur_es(Es_nom_incorrect);
    case EMFILE:
    case ENFILE:
      return Erreur_es(Es_trop_de_fichiers);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return Erreur_es(Es_acces_refuse);
    case EISDIR:
      return Erreur_es(Es_dossier);
    case ELOOP:
      return Erreur_es(Es_boucle_liens);
    // Opening a socket, or a pipe for writing without waiting when it has no reader, gives ENXIO.
    case ENXIO:
    case ENODEV:
      return Erreur_es(Es_fichier_special);
    case EIO:
      return Erreur_es(Es_disque_illisible);
    case EXDEV:
      return Erreur_es(Es_autre_disque);
    case ENOSPC:
    // A spent quota or a file size limit is reported as a full disk, even if the disk has room
    // left.
    case EDQUOT:
    case EFBIG:
      return Erreur_es(Es_disque_plein);
    default:
      return autre(numero);
  }
}

std::string Texte_erreur(int code) {
  switch (code) {
    case Es_introuvable: return "Fichier introuvable";
    case Es_nom_incorrect: return "Nom de fichier incorrect";
    case Es_trop_de_fichiers: return "Trop de fichiers ouverts";
    case Es_acces_refuse: return "Accès au fichier refusé";
    case Es_fin_de_fichier: return "Lecture au delà de la fin de fichier";
    case Es_disque_plein: return "Disque plein";
    case Es_saisie_numerique: return "Saisie numérique incorrecte";
    case Es_dossier: return "Un dossier porte le nom du fichier";
    case Es_boucle_liens: return "Les liens vers le fichier tournent en rond";
    case Es_fichier_special: return "Ce n'est pas un fichier ordinaire";
    case Es_trop_grand: return "Fichier trop grand pour l'éditeur (plus de 64 Mo), laissé tel quel";
    case Es_creation_refusee: return "Fichier introuvable, et son dossier refuse de le créer";
    case Es_modifie_sans_cesse: return "Fichier modifié sans cesse par un autre programme";
    case Es_verrou_occupe: return "Un autre programme enregistre ce fichier";
    case Es_verrou_inutilisable: return "Verrou du fichier inutilisable";
    case Es_encodage_inconnu: return "Fichier en UTF-32 ou en UTF-16 sans marque, illisible : laissé tel quel";
    case Es_disque_illisible: return "Erreur de lecture du disque";
    case Es_autre_disque: return "Le fichier est sur un autre disque";
    case Es_perso_tronque: return "Fichier perso trop grand : seuls les mots de ses 65 premiers Mo sont joués";
    // Any code is accepted: 71 gives "Erreur E/S 71".
    default: return "Erreur E/S " + std::to_string(code);
  }
}

std::string Texte_boite(const std::string& texte) {
  // The empty test comes first because back() on an empty string is undefined; an empty text
  // becomes a lone full stop.
  if (!texte.empty() && texte.back() == '.') return texte;
  return texte + '.';
}

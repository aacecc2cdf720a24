// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's main window: the personal words in three lists by length,
// adding a typed word, deleting a picked one, and saving on the way out.

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "words/erreur_es.h"
#include "words/perso.h"

class Etiquette;
class QGroupBox;
class QLineEdit;
class QMovie;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TInfo;

class TForm1 : public QWidget {
  Q_OBJECT
public:
  // The editor works in the folder that holds it; another folder can be
  // given (the tests use a temporary one).
  explicit TForm1(const QString& dossier = {});
  ~TForm1() override;

  TInfo* Info() const { return Info_.get(); }
  // The lists, not to be read while a save runs (En_sauvegarde): the save
  // puts the file as saved in their place.
  const Listes_perso_t& Listes() const { return *Listes_perso; }
  // Words in the three lists; the same.
  int32_t Total() const { return Listes_perso->Total_perso(); }
  // True when `perso` could not be read whole at start: the file is then
  // never written, and the window says so.
  bool Lecture_incomplete() const { return Lecture_incomplete_; }
  // The line the window shows in place of its caption of the total then.
  static const QString Texte_fichier_garde;
  // In its place for a file too large to edit, and for a missing file that
  // its folder does not let the editor make.
  static const QString Texte_fichier_trop_grand;
  static const QString Texte_dossier_protege;
  // The box of a first failed save: the error, then what leaving again does.
  static QString Texte_sauvegarde_refusee(const Erreur_es& erreur);
  static const QString Texte_quitter_encore;
  // What the window says of lines it keeps without listing them.
  static QString Texte_lignes_gardees(int nombre);
  // The box shown when the player leaves for good after a failed save.
  static const QString Texte_changements_perdus;
  // What the window says while another program holds the file's saves.
  static const QString Texte_attente_verrou;
  // The box when it gave up waiting.
  static const QString Texte_verrou_abandonne;
  // How long the exit waits for that program before it gives up, the words
  // kept in the window, and how often it tries meanwhile.
  static constexpr int Attente_verrou_ms = 5000;
  static constexpr int Essai_verrou_ms = 50;
  // True while the exit waits for another program's save.
  bool En_attente() const;
  // The save runs beside the window, which stays alive meanwhile; past this
  // long the window says so, and takes no more words until it is over.
  static const QString Texte_enregistrement;
  static constexpr int Annonce_enregistrement_ms = 200;
  // True while a save runs: it ends by itself, saved or failed.
  bool En_sauvegarde() const { return Sauvegarde.joinable(); }

  void Afficher_listes();

signals:
  // The user left: the file is saved (or the window was closed some other
  // way) and the program may end.
  void Termine();

public slots:
  void Button1Click();
  void Button2Click();
  void Image1Click();
  void Label6Click();

protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

private:
  void Construire();
  void FormCreate(const QString& dossier);
  void Edit1Change();
  void Selection_changee(QPlainTextEdit* liste);
  void Label6MouseMove();
  void FormMouseMove();
  // Lets the program end at once when there is nothing to save (true);
  // otherwise starts the save and returns false: the window ends the program
  // when the save is done (Sauvegarde_finie).
  bool Sortir();
  // One try at the save, beside the window; its end comes back to the
  // window's thread as Sauvegarde_finie, with the error when it failed.
  // While another program holds the file's saves, the window says so and
  // tries again from a timer.
  void Sauver();
  void Sauvegarde_finie(const std::optional<Erreur_es>& erreur);
  // What follows a try: the end, the wait for another program's save, or
  // the error box.
  void Apres_sauvegarde(const std::optional<Erreur_es>& erreur);
  // Once saved (or the changes given up): the program may end.
  void Terminer();
  void Essayer_encore();
  void Fin_attente();
  void Annoncer_enregistrement();
  // The entry and the two buttons, taken away while nothing can be added.
  void Saisie_permise(bool permise);
  // A second click or the desktop's close while the exit is under way
  // changes nothing: it goes on by itself.
  bool Sortie_en_cours() const { return En_attente() || En_sauvegarde(); }
  void Choisir_ligne(QPlainTextEdit* liste, QPoint position);
  QPlainTextEdit* Liste_mots(const char* nom, QPoint position);
  void Remplir(QPlainTextEdit* liste, QString& affiche, const QString& texte);

  std::unique_ptr<Listes_perso_t> Listes_perso;
  bool Sortie_faite = false;
  // The save under way, which alone touches Listes_perso until it is
  // joined: the window adds and deletes no word meanwhile.
  std::thread Sauvegarde;
  QTimer* Annonce_enregistrement = nullptr;
  QTimer* Attente_verrou = nullptr;
  QElapsedTimer Depuis_attente;
  bool Sauvegarde_refusee = false;
  bool Lecture_incomplete_ = false;
  // A third click soon after a double click, where it was, picks the same
  // line again, as a triple click does.
  QElapsedTimer Depuis_double_clic;
  QPoint Point_double_clic;
  bool Clic_triple = false;
  // What each list shows, 6 to 8 letters, one word a line.
  QString Textes_affiches[3];

  Etiquette* Image2 = nullptr;
  Etiquette* Image3 = nullptr;
  Etiquette* Image4 = nullptr;
  Etiquette* Panel6 = nullptr;
  Etiquette* Panel7 = nullptr;
  Etiquette* Panel8 = nullptr;
  QPlainTextEdit* RichEdit3 = nullptr;
  QPlainTextEdit* RichEdit2 = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;
  Etiquette* Label1 = nullptr;
  Etiquette* Panel2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  Etiquette* Panel3 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  Etiquette* Label4 = nullptr;
  Etiquette* Label3 = nullptr;
  Etiquette* Label5 = nullptr;
  Etiquette* Panel1 = nullptr;
  Etiquette* Label2 = nullptr;
  QPushButton* Button2 = nullptr;
  Etiquette* Image1 = nullptr;
  QMovie* Animation_sortie = nullptr;
  Etiquette* Label6 = nullptr;
  Etiquette* Label7 = nullptr;  // lines of the file kept without being listed
  Etiquette* Label8 = nullptr;  // says who the exit waits for, or that it saves

  std::unique_ptr<TInfo> Info_;
};

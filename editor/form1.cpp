// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/form1.h"
#include "platform/couleurs.h"

#include "editor/info.h"
#include "platform/majuscules.h"
#include "platform/boites.h"
#include "platform/controles.h"
#include "platform/genres_fenetre.h"
#include "words/erreur_es.h"
#include "words/fichier.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

#include <system_error>

namespace {
using namespace Couleurs;
const QColor Texte_fenetre(0, 0, 0);
// The system's face colour, which panels keep.
const QColor Face(240, 240, 240);
const QColor Transparent(0, 0, 0, 0);

QGroupBox* Cadre(QWidget* parent, const char* nom, QRect geometrie, const QString& titre) {
  auto* g = new QGroupBox(titre, parent);
  g->setObjectName(QString::fromLatin1(nom));
  g->setGeometry(geometrie);
  g->setFont(Arial(15));
  QPalette p = g->palette();
  p.setColor(QPalette::WindowText, Blanc);
  g->setPalette(p);
  g->setMouseTracking(true);
  return g;
}

QPushButton* Bouton(QWidget* parent, const char* nom, QRect geometrie) {
  auto* b = new QPushButton(QStringLiteral("&Ok"), parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setGeometry(geometrie);
  b->setFont(Sans_serif(11));
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, Texte_fenetre);
  b->setPalette(p);
  return b;
}

// A label of a fixed caption: the pointer passing over it changes nothing.
Etiquette* Texte(QWidget* parent, const char* nom, QPoint position, QColor couleur, const QFont& police,
                 const QString& legende) {
  Etiquette* e = Libelle(parent, nom, position, couleur, police, legende);
  e->setAttribute(Qt::WA_NoMousePropagation);
  return e;
}

Etiquette* Panneau_creuse(QWidget* parent, const char* nom, QRect geometrie, QColor texte, const QFont& police) {
  Etiquette* e = Panneau(parent, nom, geometrie, Face, texte, police, {}, Bordure::Creusee);
  e->setAttribute(Qt::WA_NoMousePropagation);
  return e;
}

// A list is filled in one go: one text of every word a line, each as the
// player wrote it.
QString Lignes(const Listes_perso_t& perso, std::size_t longueur) {
  std::string texte;
  texte.reserve(perso.liste(longueur).size() * (longueur + 1));
  for (const Mot_liste& m : perso.liste(longueur)) {
    if (!texte.empty()) texte += '\n';
    texte += m.texte;
  }
  return QString::fromStdString(texte);
}
}  // namespace

const QString TForm1::Texte_fichier_garde = QStringLiteral("Fichier illisible, laissé tel quel.");
const QString TForm1::Texte_fichier_trop_grand = QStringLiteral("Fichier trop grand, laissé tel quel.");
const QString TForm1::Texte_dossier_protege = QStringLiteral("Pas de fichier, dossier protégé.");
const QString TForm1::Texte_quitter_encore =
    QStringLiteral("En quittant encore une fois, les mots ajoutés ou supprimés seront perdus.");
const QString TForm1::Texte_changements_perdus =
    QStringLiteral("Les mots ajoutés ou supprimés ne sont pas enregistrés.");
const QString TForm1::Texte_verrou_abandonne = QStringLiteral(
    "Un autre programme enregistre ce fichier depuis 5 secondes. Rien n'est enregistré : les mots restent dans la "
    "fenêtre. Quittez de nouveau pour réessayer.");
const QString TForm1::Texte_attente_verrou = QStringLiteral("Un autre programme enregistre ce fichier…");
const QString TForm1::Texte_enregistrement = QStringLiteral("Enregistrement…");

QString TForm1::Texte_sauvegarde_refusee(const Erreur_es& erreur) {
  if (erreur.code() == Es_verrou_occupe) return Texte_verrou_abandonne;
  return QString::fromStdString(Texte_boite(erreur.what())) + QLatin1Char(' ') + Texte_quitter_encore;
}

QString TForm1::Texte_lignes_gardees(int nombre) {
  if (nombre <= 0) return {};
  if (nombre == 1) return QStringLiteral("+ 1 ligne gardée telle quelle");
  return QStringLiteral("+ %1 lignes gardées telles quelles").arg(nombre);
}

TForm1::TForm1(const QString& dossier) : Listes_perso(std::make_unique<Listes_perso_t>()) {
  Construire();
  FormCreate(dossier);
  Info_ = std::make_unique<TInfo>();
}

TForm1::~TForm1() {
  // A save cannot stop half-way: it ends by itself, the lock being only
  // tried, and the lists it writes from live until then.
  if (Sauvegarde.joinable()) Sauvegarde.join();
}

void TForm1::Construire() {
  setObjectName(QStringLiteral("Form1"));
  Fenetre_normale(this, QStringLiteral("Dictionnaire Personnel KADRO"), {46, 104}, {686, 503});
  QPalette p = palette();
  p.setColor(QPalette::Window, Noir);
  setPalette(p);
  setAutoFillBackground(true);
  setFont(Sans_serif(11));
  setMouseTracking(true);

  Image2 = Image(this, "Image2", {32, 8, 89, 57}, QStringLiteral(":/assets/chiffre6.bmp"));
  Image3 = Image(this, "Image3", {168, 0, 105, 65}, QStringLiteral(":/assets/chiffre7.bmp"));
  Image4 = Image(this, "Image4", {304, 0, 105, 65}, QStringLiteral(":/assets/chiffre8.bmp"));
  for (Etiquette* e : {Image2, Image3, Image4}) e->setAttribute(Qt::WA_NoMousePropagation);

  Panel6 = Panneau_creuse(this, "Panel6", {8, 64, 137, 17}, Texte_fenetre, Sans_serif(11));
  Panel7 = Panneau_creuse(this, "Panel7", {152, 64, 137, 17}, Texte_fenetre, Sans_serif(11));
  Panel8 = Panneau_creuse(this, "Panel8", {296, 64, 137, 17}, Texte_fenetre, Sans_serif(11));

  RichEdit3 = Liste_mots("RichEdit3", {8, 80});
  RichEdit2 = Liste_mots("RichEdit2", {152, 80});
  RichEdit1 = Liste_mots("RichEdit1", {296, 80});

  Label1 = Texte(this, "Label1", {448, 16}, Blanc, Arial(16), QStringLiteral("Il y a actuellement dans le fichier :"));
  Panel2 = Panneau_creuse(this, "Panel2", {464, 40, 185, 41}, Texte_fenetre, Arial(21, true));
  // Lines of other lengths, beyond a full list or of no word at all are the
  // player's too: they stay in the file, and the window says so under the
  // total.
  Label7 = Texte(this, "Label7", {464, 82}, Blanc, Arial(12), {});

  GroupBox1 = Cadre(this, "GroupBox1", {456, 96, 217, 137}, QStringLiteral("Ajouter un mot"));
  GroupBox1->installEventFilter(this);
  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(8, 38, 113, 27);
  Edit1->setFont(Arial(16, true));
  Edit1->setValidator(new Majuscules(Edit1));
  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  Button1 = Bouton(GroupBox1, "Button1", {176, 40, 33, 25});
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  Panel3 = Panneau_creuse(GroupBox1, "Panel3", {8, 72, 201, 41}, Rouge, Arial(19, true));

  GroupBox2 = Cadre(this, "GroupBox2", {456, 248, 217, 185}, QStringLiteral("Supprimer un mot"));
  GroupBox2->installEventFilter(this);
  Label4 = Texte(GroupBox2, "Label4", {24, 32}, Rouge, Arial(15), QStringLiteral("Pour sélectionner le mot"));
  Label3 = Texte(GroupBox2, "Label3", {24, 56}, Rouge, Arial(15), QStringLiteral("à supprimer, double cliquez"));
  Label5 = Texte(GroupBox2, "Label5", {24, 80}, Rouge, Arial(15), QStringLiteral("dans l'une des listes."));
  Panel1 = Panneau_creuse(GroupBox2, "Panel1", {16, 104, 185, 41}, Rouge, Arial(19));
  Label2 = Texte(GroupBox2, "Label2", {16, 160}, Blanc, Arial(15), QStringLiteral("Supprimer le mot?"));
  Button2 = Bouton(GroupBox2, "Button2", {168, 152, 33, 25});
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

  // Over the exit picture, as over the window, the "?" goes back to its
  // resting colour.
  Image1 = Image(this, "Image1", {464, 448, 49, 41}, {});
  Animation_sortie = new QMovie(QStringLiteral(":/assets/sortie.gif"), {}, Image1);
  Image1->setMovie(Animation_sortie);
  Animation_sortie->start();
  connect(Image1, &Etiquette::clic, this, &TForm1::Image1Click);
  connect(Image1, &Etiquette::survol, this, &TForm1::FormMouseMove);

  // Under the lists, while the exit waits for another program's save, or
  // while a long save runs.
  Label8 = Texte(this, "Label8", {8, 472}, Blanc, Arial(15), {});
  Annonce_enregistrement = new QTimer(this);
  Annonce_enregistrement->setSingleShot(true);
  Annonce_enregistrement->setInterval(Annonce_enregistrement_ms);
  connect(Annonce_enregistrement, &QTimer::timeout, this, &TForm1::Annoncer_enregistrement);
  Attente_verrou = new QTimer(this);
  Attente_verrou->setInterval(Essai_verrou_ms);
  connect(Attente_verrou, &QTimer::timeout, this, &TForm1::Essayer_encore);

  Label6 = Libelle(this, "Label6", {624, 432}, Vert_lime, Arial(64, true), QStringLiteral("?"));
  connect(Label6, &Etiquette::clic, this, &TForm1::Label6Click);
  connect(Label6, &Etiquette::survol, this, &TForm1::Label6MouseMove);
}

QPlainTextEdit* TForm1::Liste_mots(const char* nom, QPoint position) {
  auto* liste = new QPlainTextEdit(this);
  liste->setObjectName(QString::fromLatin1(nom));
  liste->setGeometry(position.x(), position.y(), 137, 385);
  liste->setReadOnly(true);
  liste->setLineWrapMode(QPlainTextEdit::NoWrap);
  liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  liste->setFont(Sans_serif(11));
  QPalette p = liste->palette();
  p.setColor(QPalette::Base, Blanc);
  p.setColor(QPalette::Text, Texte_fenetre);
  liste->setPalette(p);
  liste->viewport()->setCursor(Qt::PointingHandCursor);
  liste->viewport()->setMouseTracking(true);
  liste->viewport()->installEventFilter(this);
  connect(liste, &QPlainTextEdit::selectionChanged, this, [this, liste] { Selection_changee(liste); });
  return liste;
}

void TForm1::FormCreate(const QString& dossier) {
  Listes_perso->vider();
  QDir::setCurrent(dossier.isEmpty() ? QCoreApplication::applicationDirPath() : dossier);
  try {
    if (Lire_perso(*Listes_perso)) Boite_message(this, QStringLiteral("Le fichier est vide!!"));
  } catch (const Erreur_es& e) {
    // The window still opens, with empty lists and no counts. A file not
    // read whole is the player's dictionary all the same: the editor keeps
    // its hands off it, takes no word that it could not save, and says so.
    Lecture_incomplete_ = true;
    Label1->Legende(e.code() == Es_trop_grand         ? Texte_fichier_trop_grand
                    : e.code() == Es_creation_refusee ? Texte_dossier_protege
                                                      : Texte_fichier_garde);
    Saisie_permise(false);
    Boite_erreur(this, e);
    return;
  }
  Afficher_listes();
}

void TForm1::Afficher_listes() {
  Remplir(RichEdit3, Textes_affiches[0], Lignes(*Listes_perso, 6));
  Remplir(RichEdit2, Textes_affiches[1], Lignes(*Listes_perso, 7));
  Remplir(RichEdit1, Textes_affiches[2], Lignes(*Listes_perso, 8));
  Panel6->Legende(QString::number(Listes_perso->compte(6)));
  Panel7->Legende(QString::number(Listes_perso->compte(7)));
  Panel8->Legende(QString::number(Listes_perso->compte(8)));
  Panel2->Legende(QString::number(Listes_perso->Total_perso()) + QStringLiteral(" mots"));
  Label7->Legende(Texte_lignes_gardees(int(std::min<int64_t>(Listes_perso->gardees, INT32_MAX))));
  // Refilled lists have lost their selections, and so has the pick.
  Panel1->Legende({});
}

void TForm1::Remplir(QPlainTextEdit* liste, QString& affiche, const QString& texte) {
  // Laying out a list's text is the dear part of a refresh, some 15 ms for
  // 10000 words, and one addition or deletion changes a single list: a list
  // whose words are the same keeps its text and only loses its selection,
  // which is all a refill would change in it.
  if (texte != affiche) {
    liste->setPlainText(texte);
    affiche = texte;
    return;
  }
  QTextCursor curseur = liste->textCursor();
  if (curseur.hasSelection()) {
    curseur.clearSelection();
    liste->setTextCursor(curseur);
  }
}

void TForm1::Edit1Change() { Panel3->Legende({}); }

void TForm1::Button1Click() {
  // The save writes from the lists, and then puts the file as saved in
  // their place.
  if (En_sauvegarde()) return;
  const std::string mot = Edit1->text().toStdString();
  switch (Ajouter_mot(*Listes_perso, mot)) {
    case Ajout::Invalide: Panel3->Legende(QStringLiteral("ERREUR")); return;
    case Ajout::Existant: Panel3->Legende(QStringLiteral("Mot existant")); return;
    // A list holds at most 10000 words: the word is refused rather than
    // written over another one.
    case Ajout::Liste_pleine: Panel3->Legende(QStringLiteral("Liste pleine")); return;
    // Nor is a file made larger than the editor opens.
    case Ajout::Fichier_plein: Panel3->Legende(QStringLiteral("Fichier plein")); return;
    case Ajout::Fait: Afficher_listes(); return;
  }
}

void TForm1::Selection_changee(QPlainTextEdit* liste) {
  QString choix = liste->textCursor().selectedText();
  choix.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  Panel1->Legende(choix);
}

void TForm1::Button2Click() {
  const QString choix = Panel1->Legende();
  if (choix.isEmpty() || En_sauvegarde()) return;
  // The pick is a word as a list shows it, and names that word.
  if (!Supprimer_mot(*Listes_perso, choix.toStdString())) {
    Panel1->Legende(QStringLiteral("ERREUR"));
    return;
  }
  Afficher_listes();
}

void TForm1::Image1Click() {
  if (Sortie_en_cours() || !Sortir()) return;
  hide();
}

bool TForm1::En_attente() const { return Attente_verrou->isActive(); }

bool TForm1::Sortir() {
  // A file that was not read whole stays as it is: writing the lists would
  // put what was read, or nothing, in place of the player's words. Nor is a
  // file written when nothing changed.
  if (Lecture_incomplete_ || !Listes_perso->modifie()) {
    Terminer();
    return true;
  }
  Sauver();
  return false;
}

void TForm1::Sauver() {
  // The save reads and writes the whole file, a second and more for the
  // largest: it runs beside the window, which answers and repaints
  // meanwhile. The lock is only tried, so that it ends by itself.
  auto sauver = [perso = Listes_perso.get()]() -> std::optional<Erreur_es> {
    try {
      Ecrire_perso(*perso);
    } catch (const Erreur_es& e) {
      return e;
    }
    return std::nullopt;
  };
  try {
    Sauvegarde = std::thread([this, sauver] {
      const std::optional<Erreur_es> erreur = sauver();
      QMetaObject::invokeMethod(this, [this, erreur] { Sauvegarde_finie(erreur); }, Qt::QueuedConnection);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the save runs here, the window waiting for it.
    Apres_sauvegarde(sauver());
    return;
  }
  Annonce_enregistrement->start();
}

void TForm1::Annoncer_enregistrement() {
  Label8->Legende(Texte_enregistrement);
  Saisie_permise(false);
}

void TForm1::Saisie_permise(bool permise) {
  for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2)})
    w->setEnabled(permise);
}

void TForm1::Sauvegarde_finie(const std::optional<Erreur_es>& erreur) {
  // The lists are the window's again.
  Sauvegarde.join();
  if (Annonce_enregistrement->isActive()) {
    Annonce_enregistrement->stop();
  } else {
    Label8->Legende(En_attente() ? Texte_attente_verrou : QString());
    Saisie_permise(true);
  }
  Apres_sauvegarde(erreur);
}

void TForm1::Apres_sauvegarde(const std::optional<Erreur_es>& erreur) {
  if (!erreur) {
    Fin_attente();
    Terminer();
    hide();
    return;
  }
  if (erreur->code() == Es_verrou_occupe &&
      (!Depuis_attente.isValid() || Depuis_attente.elapsed() < Attente_verrou_ms)) {
    // The window stays alive and says what it waits for; the exit goes on
    // from the timer once the other program is done.
    if (!Depuis_attente.isValid()) {
      Label8->Legende(Texte_attente_verrou);
      Depuis_attente.start();
      Attente_verrou->start();
    }
    return;
  }
  Fin_attente();
  // The words stay in memory and the player can try again; asked a second
  // time, the window lets the player go all the same, so that a file that
  // cannot be written never keeps it open.
  if (!Sauvegarde_refusee) {
    Sauvegarde_refusee = true;
    Boite_erreur(this, Texte_sauvegarde_refusee(*erreur));
    return;
  }
  Boite_message(this, Texte_changements_perdus);
  Terminer();
  hide();
}

void TForm1::Terminer() {
  Sortie_faite = true;
  Info_->hide();
  emit Termine();
}

void TForm1::Essayer_encore() {
  // The try before this one may still run.
  if (En_sauvegarde()) return;
  // While the other program holds the lock, no save starts: the lists stay
  // the window's, which takes words meanwhile. The lock is only tried here,
  // taken and let go at once; the save tries it again for itself.
  try {
    Verrou_fichier essai("perso");
  } catch (const Erreur_es& e) {
    if (e.code() == Es_verrou_occupe) {
      Apres_sauvegarde(e);
      return;
    }
    // A lock that cannot be used is the save's to report.
  }
  Sauver();
}

void TForm1::Fin_attente() {
  Attente_verrou->stop();
  Depuis_attente.invalidate();
  Label8->Legende({});
}

void TForm1::Label6Click() {
  Info_->show();
  Info_->raise();
  Info_->activateWindow();
}

void TForm1::Label6MouseMove() { Label6->Couleur_texte(Vert); }

void TForm1::FormMouseMove() { Label6->Couleur_texte(Vert_lime); }

void TForm1::mouseMoveEvent(QMouseEvent* e) {
  FormMouseMove();
  e->accept();
}

bool TForm1::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseMove) FormMouseMove();
  if (e->type() == QEvent::MouseButtonDblClick) {
    // A double click picks the whole line: each line is one word, and a word
    // with a blank, a hyphen or letters beyond A to Z is one word too.
    for (QPlainTextEdit* liste : {RichEdit1, RichEdit2, RichEdit3})
      if (objet == liste->viewport()) {
        Point_double_clic = static_cast<QMouseEvent*>(e)->position().toPoint();
        Choisir_ligne(liste, Point_double_clic);
        Depuis_double_clic.start();
        return true;
      }
  }
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
    for (QPlainTextEdit* liste : {RichEdit1, RichEdit2, RichEdit3}) {
      if (objet != liste->viewport()) continue;
      const QPoint ici = static_cast<QMouseEvent*>(e)->position().toPoint();
      // The third click of a triple click keeps the word alone, without
      // the line's end, and its release goes with it.
      if (e->type() == QEvent::MouseButtonPress) {
        Clic_triple = Depuis_double_clic.isValid() &&
                      Depuis_double_clic.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                      (ici - Point_double_clic).manhattanLength() < QGuiApplication::styleHints()->startDragDistance();
        if (!Clic_triple) break;
        Depuis_double_clic.invalidate();
        Choisir_ligne(liste, ici);
        return true;
      }
      if (Clic_triple) {
        Clic_triple = false;
        return true;
      }
    }
  }
  return QWidget::eventFilter(objet, e);
}

void TForm1::Choisir_ligne(QPlainTextEdit* liste, QPoint position) {
  QTextCursor curseur = liste->cursorForPosition(position);
  curseur.movePosition(QTextCursor::StartOfBlock);
  curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  liste->setTextCursor(curseur);
}

void TForm1::closeEvent(QCloseEvent* e) {
  // Closed by the desktop (Alt+F4, the end of the session) rather than
  // through the exit picture: the words are saved the same way, the window
  // closing once they are, and a failed save keeps the window open with its
  // error box.
  if (!Sortie_faite && (Sortie_en_cours() || !Sortir())) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}

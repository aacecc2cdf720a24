// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows/form_aide.h"
#include "platform/couleurs.h"

#include "assets/auteurs.h"
#include "platform/systeme.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {
using namespace Couleurs;

// The texts keep their spaces: some lines are indented by hand, others end
// with a space before the window's line break.
const char* const Texte_bienvenue[] = {
    "Bienvenue!!",
    "",
    "Merci d'avoir téléchargé KADRO!!",
    "",
    "Pour utiliser l'aide, choississez le thème à ",
    "gauche.",
    "",
    "Si vous avez des questions, des remarques ",
    "ou des suggestions,",
    "n'hésitez pas, contactez nous :",
    "",
    nullptr,  // the contact address
};

// No entry here is null, so no address is put in. The breaks are made by hand, but the memo still
// wraps a line wider than itself.
const char* const Texte_regle[] = {
    "REGLE DU JEU :",
    "",
    "La règle de KADRO est assez simple, vous devez trouver un mot, en un certain",
    "nombre d'essais, et dans un temps donné.",
    "Pour ce faire, KADRO vous donne la première lettre et vous indique si les",
    "lettres que vous avez saisies sont dans le mot à trouver.",
    "",
    "1/ Entrez votre proposition, les lettres de votre mot s'affichent en bas de l'écran.",
    "Vous devez entrer votre mot avant la fin du chronomètre situé sur votre panneau",
    "de controle.",
    "",
    "2/ KADRO analyse votre proposition, trois possibilités :",
    "       - Le fond des lettres s'éclaire en jaune, celà signifie que ces lettres sont présentes ",
    "dans",
    "         le mot, mais ne sont pas à la bonne place.",
    "",
    "       - Le fond des lettres s'éclaire en rouge, celà signifie que ces lettres sont présentes",
    "         et bien placées (vous constaterez d'ailleurs que sur les lignes suivantes ces lettres",
    "         seront déjà positionnées).",
    "",
    "       - Si la couleur du fond ne s'éclaire pas, ces lettres ne sont pas dans le mot.",
    "",
    "3/ Pour chaque bonne réponse KADRO vous attribuera un point. ",
    "La partie s'arrête à 10 points.",
    "",
    "4/ Si vous jouez à deux, chacun d'entre vous joue après l'autre, après chaque ",
    "proposition.",
    "",
    "KADRO est une adaptation du jeu télévisé VEZAL.",
};

// Some figures repeat what is set elsewhere and must follow it: 5 seconds and 1 minute are the
// first and last rows of the table in compte_mots.cpp, and 6, 7 and 8 letters are the buttons of
// the settings window.
const char* const Texte_commandes[] = {
    "LES COMMANDES :",
    "",
    "Les commandes sont très instinctives et le passage de la souris sur les boutons",
    "de commandes font apparaître leurs fonctions.",
    "",
    "La croix rouge   ----->  quitter",
    "La croix bleue   ----->   jouer",
    "La croix violette ---->   règlages du jeu",
    "La croix verte   ------>   accès à l'aide",
    "",
    "règlages :",
    "",
    "- Vous avez la possibilité de choisir le nombre de lettres du mot à trouver.",
    "6,7 ou 8 lettres, sachez que KADRO utilise plus de 20 000 mots!!",
    "Et que vous avez la possibilité d'en ajouter d'autres grace à un dictionnaire",
    "personnel. Utiliser l'éditeur!",
    "",
    "- Vous avez également la possibilité de règler le temps maximum du chronomètre.",
    "de 5 secondes à 1 minutes.",
    "",
    "- Vous pouvez aussi supprimer les effets sonores.",
    "",
    "- Vous avez enfin la possibilité de choisir le niveau de difficulté:",
    "",
    "*Facile = KADRO utilise des mots assez familiers, faisant parti du language",
    "              de tous les jours et si vous le souhaitez votre dictionnaire perso.",
    "",
    "*Difficile = KADRO utilise des mots moins familiers et si vous le souhaitez",
    "               votre dictionnaire perso.",
    "",
    "*Complet = KADRO utilise tous les mots de son dictionnaire (20 000 mots) et",
    "                 si vous le souhaitez votre dictionnaire perso. ",
    "",
    "*Perso = KADRO n'utilise que les mots de votre dictionnaire perso.",
    "",
};

// The array is taken by reference so that its length N comes with it. The loop therefore runs over
// every entry, and a null one is a placeholder in the text, not the end of it.
template <std::size_t N>
QStringList lignes(const char* const (&texte)[N]) {
  QStringList l;
  // An empty string stays a blank line; only a null entry becomes the address. The literals hold
  // accented letters, hence the decoding from UTF-8.
  for (const char* ligne : texte) l << (ligne ? QString::fromUtf8(ligne) : Auteurs::Adresse_contact);
  return l;
}
}  // namespace

// These three need no window: each call builds a new list from the constant table.
QStringList TForm_aide::Lignes_bienvenue() { return lignes(Texte_bienvenue); }
QStringList TForm_aide::Lignes_regle() { return lignes(Texte_regle); }
QStringList TForm_aide::Lignes_commandes() { return lignes(Texte_commandes); }

// construire() must come before FormCreate(), which uses the labels and memos through pointers
// that are null until then.
TForm_aide::TForm_aide(QWidget* parent) : Forme(parent) {
  setObjectName(QStringLiteral("Form_aide"));
  En_fenetre_outil(QStringLiteral("Aide"), {44, 78}, {660, 430});
  construire();
  FormCreate();
}

// Builds one of the three texts. All of them get the same rectangle, so only one may be visible at
// a time; Masquer_themes() sees to that.
QPlainTextEdit* TForm_aide::memo(const char* nom, const QFont& police, bool defilement, const QStringList& texte) {
  auto* m = new QPlainTextEdit(this);
  m->setObjectName(QLatin1String(nom));
  // Spans x 216 to 649 and y 56 to 385: right of the topic labels, which start at x 40, and above
  // the contact address at y 400.
  m->setGeometry(216, 56, 433, 329);
  m->setFont(police);
  m->setReadOnly(true);
  // With the horizontal bar always off, wrapping is what keeps the end of a long line readable.
  m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m->setVerticalScrollBarPolicy(defilement ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette p = m->palette();
  // A text edit paints its background with Base, not Window. Setting both colours keeps the text
  // black on white whatever the desktop's theme.
  p.setColor(QPalette::Base, Blanc);
  p.setColor(QPalette::Text, Noir);
  m->setPalette(p);
  // Each entry becomes a paragraph of its own, so the indents and blank lines of the tables come
  // out as written.
  m->setPlainText(texte.join(QLatin1Char('\n')));
  // A move over a text counts as one over the window.
  m->viewport()->setMouseTracking(true);
  // A scrolling widget receives its mouse events on its viewport, so a filter on the memo itself
  // would miss them. They arrive in eventFilter().
  m->viewport()->installEventFilter(this);
  return m;
}

void TForm_aide::construire() {
  Label1 = Libelle(this, "Label1", {296, 8}, Blanc, Sans_serif(32, true), QStringLiteral("Aide"));
  Label_Bienvenue = Libelle(this, "Label_Bienvenue", {40, 56}, Blanc, Arial(16, true), QStringLiteral("Bienvenue"));
  Label_regle = Libelle(this, "Label_regle", {40, 112}, Blanc, Arial(16, true), QStringLiteral("la règle du jeu"));
  Label_commandes =
      Libelle(this, "Label_commandes", {40, 168}, Blanc, Arial(16, true), QStringLiteral("Les commandes"));
  // The short welcome text goes without a scroll bar, in larger type; the two long ones always
  // show theirs.
  Memo_bienvenue = memo("Memo_bienvenue", Arial(19, true), false, Lignes_bienvenue());
  Memo_Regle = memo("Memo_Regle", Sans_serif(11), true, Lignes_regle());
  Memo_commandes = memo("Memo_commandes", Sans_serif(11), true, Lignes_commandes());
  Image1 = Image(this, "Image1", {88, 320, 41, 41}, QStringLiteral(":/assets/ok.gif"));
  Label2 = Libelle(this, "Label2", {360, 400}, Blanc, Arial(16, true, true), Auteurs::Adresse_contact);

  // The title and the OK picture change no colour.
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Image1)})
    w->setAttribute(Qt::WA_NoMousePropagation);

  // Moves over the window itself come through this signal, those over a memo through
  // eventFilter(); both end in FormMouseMove().
  connect(this, &Forme::souris_bouge, this, &TForm_aide::FormMouseMove);
  connect(Label_Bienvenue, &Etiquette::clic, this, &TForm_aide::Label_BienvenueClick);
  connect(Label_regle, &Etiquette::clic, this, &TForm_aide::Label_regleClick);
  connect(Label_commandes, &Etiquette::clic, this, &TForm_aide::Label_commandesClick);
  connect(Label_Bienvenue, &Etiquette::survol, this, &TForm_aide::Label_BienvenueMouseMove);
  connect(Label_regle, &Etiquette::survol, this, &TForm_aide::Label_regleMouseMove);
  connect(Label_commandes, &Etiquette::survol, this, &TForm_aide::Label_commandesMouseMove);
  connect(Label2, &Etiquette::survol, this, &TForm_aide::Label2MouseMove);
  connect(Label2, &Etiquette::clic, this, &TForm_aide::Label2Click);
  connect(Image1, &Etiquette::clic, this, &TForm_aide::Image1Click);
}

void TForm_aide::FormCreate() {
  Masquer_themes();
  Memo_bienvenue->show();
}

// Leaves no text visible, so the handlers below show one straight after calling it. The contact
// address keeps its colour here; FormMouseMove() resets that one.
void TForm_aide::Masquer_themes() {
  for (Etiquette* e : {Label_Bienvenue, Label_regle, Label_commandes}) e->Couleur_texte(Blanc);
  for (QPlainTextEdit* m : {Memo_bienvenue, Memo_Regle, Memo_commandes}) m->hide();
}

// The label just clicked turns white as well, though the pointer is still on it; the next move
// over it makes it blue again.
void TForm_aide::Label_BienvenueClick() {
  Masquer_themes();
  Memo_bienvenue->show();
}

void TForm_aide::Label_regleClick() {
  Masquer_themes();
  Memo_Regle->show();
}

void TForm_aide::Label_commandesClick() {
  Masquer_themes();
  Memo_commandes->show();
}

// The hover handlers only set a colour. Nothing here fires when the pointer leaves a label: the
// colour lasts until FormMouseMove() or, for the topics, Masquer_themes() puts white back.
void TForm_aide::Label_BienvenueMouseMove() { Label_Bienvenue->Couleur_texte(Bleu); }
void TForm_aide::Label_regleMouseMove() { Label_regle->Couleur_texte(Bleu); }
void TForm_aide::Label_commandesMouseMove() { Label_commandes->Couleur_texte(Bleu); }
void TForm_aide::Label2MouseMove() { Label2->Couleur_texte(Rouge); }

// The label shows Adresse_contact while the click opens Lien_contact(), two separate items of
// Auteurs.
void TForm_aide::Label2Click() { Systeme::Ouvrir_lien(Auteurs::Lien_contact()); }

void TForm_aide::Image1Click() {
  // The next showing opens on the welcome text again.
  Masquer_themes();
  Memo_bienvenue->show();
  // Hidden, not closed: the window and its controls stay in memory, ready to be shown again.
  hide();
}

// Takes in the contact address besides the three topics, since it also changes colour under the
// pointer.
void TForm_aide::FormMouseMove() {
  for (Etiquette* e : {Label_Bienvenue, Label_regle, Label_commandes, Label2}) e->Couleur_texte(Blanc);
}

// Only looks at the event and hands it on to the base class, so a text can still be selected and
// scrolled.
bool TForm_aide::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseMove) FormMouseMove();
  return Forme::eventFilter(objet, e);
}

void TForm_aide::closeEvent(QCloseEvent* e) {
  // The window advertises no close, but some window managers draw their
  // close button all the same: it does what the OK picture does.
  e->ignore();
  // Ignoring the event keeps Qt from closing the window, so the hiding is done here. A close that
  // reaches a window already hidden does nothing.
  if (isVisible()) Image1Click();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/form_jeu6.h"

#include "game/board/gabarits_jeu6.h"
#include "game/fenetres.h"
#include "game/windows/form_aide.h"
#include "platform/boites.h"
#include "platform/couleurs.h"
#include "platform/systeme.h"
#include "words/erreur_es.h"

#include <QCloseEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

// Draws the match board and hands the player's keys and clicks to Partie, which answers through
// the Ecran_partie calls implemented here. The grids and entry rows for 6, 7 and 8 letters are all
// built once, and Preparer_grille then points Grille, Ligne_saisie and Lampes at the controls of
// the length in play, which must happen before anything is drawn. The drawing methods read an
// Etat_partie and keep no match state of their own. Showing the window starts a match and closing
// it stops the match, so the ways out all go through close().
const QColor TForm_jeu6::Couleur_case{0x80, 0x80, 0xFF};
const QColor TForm_jeu6::Couleur_jaune{0xDC, 0xD2, 0x23};
const QColor TForm_jeu6::Couleur_rouge{0xFF, 0x00, 0x00};
// Besides the entry cells, this grey is the background of the panel of the player whose turn it
// is; the other player's panel turns Gris.
const QColor TForm_jeu6::Couleur_saisie{0xC0, 0xC0, 0xC0};

namespace {
using namespace Couleurs;
const QColor Bleu_grille(0x00, 0x40, 0x80);
const QColor Texte_fenetre(0x00, 0x00, 0x00);

QPushButton* bouton(QWidget* parent, const char* nom, QRect geo, const QString& texte, const QString& glyphe) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QLatin1String(nom));
  b->setGeometry(geo);
  b->setFont(Arial(13, true));
  // The board reads the keyboard in its own keyPressEvent; a button that took the focus on a click
  // would keep the next letters, and space would press it.
  b->setFocusPolicy(Qt::NoFocus);
  // The glyph holds the normal and the greyed picture side by side.
  QPixmap double_image = Bitmap_transparent(glyphe);
  // A picture that does not load leaves the button with its text alone.
  if (!double_image.isNull()) {
    QIcon icone;
    // For a picture 36 pixels wide, l is 18: columns 0 to 17 make the normal icon and 18 to 35 the
    // disabled one.
    int l = double_image.width() / 2;
    icone.addPixmap(double_image.copy(0, 0, l, double_image.height()), QIcon::Normal);
    icone.addPixmap(double_image.copy(l, 0, l, double_image.height()), QIcon::Disabled);
    b->setIcon(icone);
    b->setIconSize(QSize(l, double_image.height()));
  }
  return b;
}
}  // namespace

TForm_jeu6::TForm_jeu6(QWidget* parent) : Forme(parent) {
  setObjectName(QStringLiteral("Form_jeu6"));
  En_plein_ecran();
  setFocusPolicy(Qt::StrongFocus);
  // The desktop's input method composes dead keys and compose sequences:
  // the letter it gives is typed as if struck on a key of its own.
  setAttribute(Qt::WA_InputMethodEnabled);
  // The controls and both sounds exist before the match is made, since the match receives this
  // window as its screen and may call it from then on.
  construire_ecran();
  Wave_jaune = std::make_unique<TWave>(QStringLiteral(":/assets/wave_jaune.wav"));
  Wave_rouge = std::make_unique<TWave>(QStringLiteral(":/assets/wave_rouge.wav"));

  // FormCreate: the program's folder, and the match, whose generator is
  // seeded from the clock.
  Systeme::Aller_au_repertoire_programme();
  partie_ = std::make_unique<Partie>(static_cast<Ecran_partie&>(*this));
  Timer1 = partie_->Timer1;
  connect(partie_.get(), &Partie::partie_finie, this, &TForm_jeu6::partie_finie);
  connect(partie_.get(), &Partie::essai_evalue, this, &TForm_jeu6::essai_evalue);
}

// The match goes first, while the sounds and the child controls still exist: QWidget deletes the
// children only after this body, so whatever the match ends here can still touch them.
TForm_jeu6::~TForm_jeu6() { partie_.reset(); }

// Qt stacks a later sibling above an earlier one, so the order of creation decides what covers
// what: Panel5 and Panel_bravo come after the grids in order to hide them. Moving a line here can
// bury a panel.
void TForm_jeu6::construire_ecran() {
  connect(this, &Forme::souris_bouge, this, &TForm_jeu6::effacer_legendes);
  const QFont petite = Sans_serif(11);

  // Bottom to top, as they cover one another.
  Image2 = Image(this, "Image2", {104, 0, 601, 577}, QStringLiteral(":/assets/fond.jpg"));
  Label1 = Libelle(this, "Label1", {16, 56}, Noir, petite, {}, Noir);
  // Black window text, fixed here so that no desktop theme changes the
  // board's look.
  Label2 = Libelle(this, "Label2", {16, 40}, Texte_fenetre, petite, {}, Noir);
  Panel4 = Panneau(this, "Panel4", {640, 68, 161, 341}, Noir, Noir, petite);
  Panel3 = Panneau(this, "Panel3", {8, 68, 161, 341}, Noir, Noir, petite);
  Panel_jeu6 = Panneau(this, "Panel_jeu6", {180, 72, 449, 409}, Bleu_grille, Blanc, petite);
  Panel_control1 = Panneau(this, "Panel_control1", {16, 88, 145, 297}, Couleur_saisie, Noir, petite, {}, Bordure::Simple);
  Panel_control2 = Panneau(this, "Panel_control2", {648, 88, 145, 297}, Gris, Noir, petite, {}, Bordure::Simple);
  Panel2 = Panneau(this, "Panel2", {176, 488, 449, 81}, Noir, Noir, petite);
  Panel_jeu7 = Panneau(this, "Panel_jeu7", {180, 73, 449, 409}, Bleu_grille, Blanc, petite);
  Panel_jeu8 = Panneau(this, "Panel_jeu8", {180, 73, 449, 409}, Bleu_grille, Blanc, petite);
  Panel1 = Panneau(this, "Panel1", {168, 488, 465, 81}, Noir, Noir, petite);
  Panel13 = Panneau(this, "Panel13", {168, 488, 465, 81}, Noir, Noir, petite);
  Panel5 = Panneau(this, "Panel5", {180, 72, 449, 409}, Noir, Noir, petite);
  Panel_bravo = Panneau(this, "Panel_bravo", {180, 72, 449, 409}, Noir, Noir, petite);

  // Indexed by length minus 6. The entry panels for 6, 7 and 8 letters are Panel2, Panel13 and
  // Panel1, in that order; Preparer_grille and Montrer_grille repeat the same pairing and must
  // change with it.
  Etiquette* grilles[3] = {Panel_jeu6, Panel_jeu7, Panel_jeu8};
  Etiquette* saisies[3] = {Panel2, Panel13, Panel1};
  for (int lettres = 6; lettres <= 8; ++lettres) {
    const Gabarit& g = Gabarit_de(lettres);
    const QFont lettre = Arial(g.hauteur_lettre);
    // A grid has one row fewer than its letters, so 6 letters give rows 1 to 5, as Nombre_lignes
    // does. Rows and columns count from 1, hence the minus 1: row 2, column 3 stands at gauche + 2
    // * pas_x, haut + pas_y. The name given here is what Preparer_grille searches for later.
    for (int r = 1; r < lettres; ++r)
      for (int c = 1; c <= lettres; ++c)
        Panneau(grilles[lettres - 6], nom_case(lettres, r, c).toLatin1().constData(),
                {g.gauche + g.pas_x * (c - 1), g.haut + g.pas_y * (r - 1), g.cote, g.cote}, Couleur_case, Blanc,
                lettre);
    for (int c = 1; c <= lettres; ++c)
      Panneau(saisies[lettres - 6], nom_saisie(lettres, c).toLatin1().constData(),
              {8 + g.pas_saisie * (c - 1), 5, g.largeur_saisie, 70}, Couleur_saisie, Marine, Arial(64));
  }

  construire_joueur(1);
  construire_joueur(2);

  // The message and the OK picture are children of Panel5, so they appear and vanish with it.
  Panel_suivant = Panneau(Panel5, "Panel_suivant", {8, 16, 433, 161}, Blanc, Sarcelle, Arial(19, true));
  Panel_suivant->setWordWrap(true);
  Image_ok = Image(Panel5, "Image_ok", {208, 208, 49, 41}, QStringLiteral(":/assets/ok.gif"), true);
  connect(Image_ok, &Etiquette::clic, this, &TForm_jeu6::Image_okClick);

  HarmFade1 = new THarmFade(Panel_bravo);
  HarmFade1->setObjectName(QStringLiteral("HarmFade1"));
  HarmFade1->setGeometry(6, 8, 433, 353);
  HarmFade1->PicTo = QPixmap(QStringLiteral(":/assets/bravo.jpg"));
  HarmFade1->ColorFrom = Noir;
  HarmFade1->ColorTo = Noir;
  HarmFade1->StretchToFit = false;
  HarmFade1->MsecPerFrame = 40;
  HarmFade1->DissolveRate = 125;
  Panel6 = Panneau(Panel_bravo, "Panel6", {128, 368, 193, 36}, Noir, Blanc, Arial(29, true), QStringLiteral("Rejouer?"));
  BitBtn1 = bouton(Panel_bravo, "BitBtn1", {344, 371, 75, 25}, QStringLiteral("Oui"), QStringLiteral(":/assets/glyphe_oui.bmp"));
  BitBtn2 = bouton(Panel_bravo, "BitBtn2", {32, 371, 75, 25}, QStringLiteral("Non"), QStringLiteral(":/assets/glyphe_non.bmp"));
  connect(BitBtn1, &QPushButton::clicked, this, &TForm_jeu6::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm_jeu6::BitBtn2Click);

  Image_quitter = Image(this, "Image_quitter", {32, 511, 33, 33}, QStringLiteral(":/assets/quitter.gif"), true);
  Label_quitter = Libelle(this, "Label_quitter", {16, 544}, Couleur_rouge, Arial(19));
  Image_aide = Image(this, "Image_aide", {736, 511, 33, 33}, QStringLiteral(":/assets/aide.gif"), true);
  Label_aide = Libelle(this, "Label_aide", {728, 544}, Vert_lime, Arial(19));
  connect(Image_quitter, &Etiquette::clic, this, &TForm_jeu6::Image_quitterClick);
  connect(Image_aide, &Etiquette::clic, this, &TForm_jeu6::Image_aideClick);
  connect(Image_quitter, &Etiquette::survol, this, [this] { Label_quitter->Legende(QStringLiteral("Quitter")); });
  connect(Image_aide, &Etiquette::survol, this, [this] { Label_aide->Legende(QStringLiteral("Aide")); });
  // The captions are emptied over the window, the background picture, the
  // grids, the player panels and the answer panel; every other control
  // (cells, entry rows, lamps, scores, names) leaves them as they are.
  for (Etiquette* e : {Image2, Panel_jeu6, Panel_jeu7, Panel_jeu8, Panel_control1, Panel_control2, Panel5})
    connect(e, &Etiquette::survol, this, &TForm_jeu6::effacer_legendes);

  // A child hidden explicitly stays hidden when its window is shown. Without this, every grid and
  // end panel would come up with the board.
  for (QWidget* w : {static_cast<QWidget*>(Panel_jeu6), static_cast<QWidget*>(Panel_jeu7),
                     static_cast<QWidget*>(Panel_jeu8), static_cast<QWidget*>(Panel2),
                     static_cast<QWidget*>(Panel13), static_cast<QWidget*>(Panel1),
                     static_cast<QWidget*>(Panel5), static_cast<QWidget*>(Panel_bravo)})
    w->hide();
  // Help is offered only while an answer is on show: Montrer_reponse enables it and
  // Afficher_joueurs takes it away again.
  Image_aide->setEnabled(false);
  // Fills the lookup tables at once, so that they point at real cells and lamps before a match
  // asks for its own length.
  Preparer_grille(6);
}

// Builds one player's column, j being 1 or 2, inside a panel that must already exist. The controls
// are made through local pointers and stored in that player's members at the end, so both players
// share one layout.
void TForm_jeu6::construire_joueur(int j) {
  Etiquette* panneau = j == 1 ? Panel_control1 : Panel_control2;
  // Appends the player's number, so "Label_joueur" becomes "Label_joueur1". The byte array
  // returned is a temporary that lives to the end of the full expression, long enough for the
  // constData() passed in the same call.
  auto nom = [j](const char* base) { return QStringLiteral("%1%2").arg(QLatin1String(base)).arg(j).toLatin1(); };
  Etiquette* label = Panneau(panneau, nom("Label_joueur").constData(), {0, 0, 143, 32}, Qt::transparent, Marine,
                             Arial(27, true), QStringLiteral("NOM #%1").arg(j));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Etiquette* score = Panneau(panneau, nom("Panel_scorejoueur").constData(), {24, 32, 97, 81}, Blanc, Bleu,
                             Arial(64, true), QStringLiteral("0"), Bordure::Simple);
  Etiquette* boite = Panneau(panneau, j == 1 ? "Panel42" : "Panel53", {24, 120, 97, 137}, Noir, Noir,
                             Sans_serif(11), {}, Bordure::Simple);
  Etiquette* rire = Image(boite, QStringLiteral("Image%1_rire").arg(j).toLatin1().constData(), {37, 16, 25, 25},
                          QStringLiteral(":/assets/rire.bmp"));
  // The two faces occupy the same place, so one must be hidden whenever the other is shown. Each
  // player starts with the laughing one.
  Etiquette* triste = Image(boite, QStringLiteral("Image%1_triste").arg(j).toLatin1().constData(), {37, 16, 25, 25},
                            QStringLiteral(":/assets/triste.bmp"));
  triste->hide();
  // Lamps climb from the bottom: lamp 1 is at y 122 and lamp 10 at y 50, just under the faces,
  // which end at 41. A step of 8 with a height of 7 leaves one dark pixel between them.
  for (int i = 1; i <= 10; ++i)
    Panneau(boite, nom_lampe(j, i).toLatin1().constData(), {8, 130 - 8 * i, 81, 7}, Noir, Noir, Sans_serif(11));
  auto* barre = new QProgressBar(panneau);
  barre->setObjectName(QString::fromLatin1(nom("ProgressBar")));
  // The bar is a plain Qt control not made by Panneau, so its place is moved here by the panel's
  // inner origin.
  barre->setGeometry(QRect(8, 268, 129, 17).translated(Origine_interieure(panneau)));
  // Qt would otherwise pass moves over the bar up to the player's panel, whose hover empties the
  // captions.
  barre->setAttribute(Qt::WA_NoMousePropagation);
  // The range matches Tics_par_essai, so one tick is one step of the bar.
  barre->setRange(0, 100);
  barre->setValue(0);
  barre->setTextVisible(false);
  if (j == 1) {
    Label_joueur1 = label, Panel_scorejoueur1 = score, Panel42 = boite;
    Image1_rire = rire, Image1_triste = triste, ProgressBar1 = barre;
  } else {
    Label_joueur2 = label, Panel_scorejoueur2 = score, Panel53 = boite;
    Image2_rire = rire, Image2_triste = triste, ProgressBar2 = barre;
  }
}

void TForm_jeu6::Preparer_grille(int lettres) {
  // By name, never by the order in which the cells were made.
  const int n = (lettres >= 6 && lettres <= 8) ? lettres : 6;
  Etiquette* grilles[3] = {Panel_jeu6, Panel_jeu7, Panel_jeu8};
  Etiquette* saisies[3] = {Panel2, Panel13, Panel1};
  // Emptied first, so that going from 8 letters to 6 leaves no pointer to the seventh and eighth
  // cells of the hidden grid. Entries past the current length, and index 0, stay null.
  for (auto& ligne : Grille) ligne.fill(nullptr);
  Ligne_saisie.fill(nullptr);
  for (int r = 1; r < n; ++r)
    for (int c = 1; c <= n; ++c)
      Grille[r][c] = grilles[n - 6]->findChild<Etiquette*>(nom_case(n, r, c), Qt::FindDirectChildrenOnly);
  for (int c = 1; c <= n; ++c)
    Ligne_saisie[c] = saisies[n - 6]->findChild<Etiquette*>(nom_saisie(n, c), Qt::FindDirectChildrenOnly);
  // The lamps do not depend on the length. They sit inside a box within a player's panel, so this
  // search goes through all descendants, whereas the cells are direct children of their grid.
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 10; ++i) Lampes[j][i] = findChild<Etiquette*>(nom_lampe(j, i));
}

// Covers only the players of the current match, read from Etat(). In a match for one, the second
// player's lamps keep their colour behind a panel that Afficher_joueurs hides.
void TForm_jeu6::Eteindre_lampes() {
  for (int j = 1; j <= Etat().Nombre_joueurs; ++j)
    for (int i = 1; i <= 10; ++i) {
      Lampes[j][i]->Couleur_fond(Noir);
      Lampes[j][i]->Legende({});
    }
}

// Only lights lamps and never puts one out, so a score that goes down needs Eteindre_lampes first.
// A score of 3 lights lamps 1 to 3; 0 lights none and just shows "0". Past 10 the figure still
// follows n, but there are no more lamps.
void TForm_jeu6::Afficher_score(int joueur, int n) {
  for (int i = 1; i <= n && i <= 10; ++i) {
    Lampes[joueur][i]->Couleur_fond(Couleur_rouge);
    Lampes[joueur][i]->Legende({});
  }
  (joueur == 1 ? Panel_scorejoueur1 : Panel_scorejoueur2)->Legende(QString::number(n));
}

// Sets every control that depends on the turn, whatever the previous turn or match left. It also
// undoes Montrer_reponse: the answer panel goes, quitting is possible again and help is not.
void TForm_jeu6::Afficher_joueurs(const Etat_partie& e) {
  Panel5->hide();
  Image_quitter->setEnabled(true);
  Image_aide->setEnabled(false);
  Dessiner_saisie(e);
  if (e.Nombre_joueurs == 2) {
    Afficher_score(1, e.Score_joueur1);
    Afficher_score(2, e.Score_joueur2);
    Panel_control2->show();
    Panel4->show();
    // With Joueur_courant at 2, un is false: player 1 gets black text, the darker panel, the sad
    // face and no bar, while player 2 gets navy text, the entry grey, the laughing face and a
    // visible bar.
    const bool un = e.Joueur_courant == 1;
    Label_joueur1->Couleur_texte(un ? Marine : Noir);
    Label_joueur2->Couleur_texte(un ? Noir : Marine);
    Panel_control1->Couleur_fond(un ? Couleur_saisie : Gris);
    Panel_control2->Couleur_fond(un ? Gris : Couleur_saisie);
    ProgressBar1->setVisible(un);
    ProgressBar2->setVisible(!un);
    Image1_rire->setVisible(un);
    Image1_triste->setVisible(!un);
    Image2_rire->setVisible(!un);
    Image2_triste->setVisible(un);
  } else {
    // A match for two may have ended on the other player's turn with this side dimmed, so each
    // mark of the active player is set again before the second side is hidden.
    Afficher_score(1, e.Score_joueur1);
    Label_joueur1->Couleur_texte(Marine);
    ProgressBar1->show();
    Image1_rire->show();
    Image1_triste->hide();
    Panel_control1->Couleur_fond(Couleur_saisie);
    Panel4->hide();
    Panel_control2->hide();
  }
}

// Only shows, never hides: the other lengths must already be hidden, which Cacher_jeu does before
// a match.
void TForm_jeu6::Montrer_grille(int n) {
  Etiquette* grille = n == 6 ? Panel_jeu6 : n == 7 ? Panel_jeu7 : Panel_jeu8;
  Etiquette* saisie = n == 6 ? Panel2 : n == 7 ? Panel13 : Panel1;
  grille->show();
  saisie->show();
}

void TForm_jeu6::effacer_legendes() {
  Label_quitter->Legende({});
  Label_aide->Legende({});
}

void TForm_jeu6::Jouer(Son son) { (son == Son::Jaune ? Wave_jaune : Wave_rouge)->Play(); }

namespace {
// An empty cell holds 0, which must give an empty string and not a string of one null character.
QString legende(const Case_partie& k) { return k.Lettre ? QString(QChar(k.Lettre)) : QString(); }
}  // namespace

// The row and column count from 1 and must lie within the length last given to Preparer_grille,
// since the table holds null pointers beyond it.
void TForm_jeu6::Dessiner_case(const Etat_partie& e, int ligne, int colonne) {
  const Case_partie& k = e.Lignes[ligne][colonne];
  Etiquette* cellule = Grille[ligne][colonne];
  // Marks 0 and Marque_absente both end in the last branch, so a letter judged absent looks like
  // one not judged yet.
  cellule->Couleur_fond(k.Marque == Marque_place     ? Couleur_rouge
                        : k.Marque == Marque_ailleurs ? Couleur_jaune
                                                      : Couleur_case);
  cellule->Legende(legende(k));
}

void TForm_jeu6::Dessiner_ligne(const Etat_partie& e, int ligne) {
  for (int c = 1; c <= e.Nombre_lettres; ++c) Dessiner_case(e, ligne, c);
}

void TForm_jeu6::Dessiner_grille(const Etat_partie& e) {
  for (int r = 1; r <= e.Nombre_lignes; ++r) Dessiner_ligne(e, r);
}

// The entry row knows only red, for the answer; any other mark leaves it grey.
void TForm_jeu6::dessiner_saisie(const Etat_partie& e, int colonne) {
  const Case_partie& k = e.Saisie[colonne];
  Ligne_saisie[colonne]->Legende(legende(k));
  Ligne_saisie[colonne]->Couleur_fond(k.Marque == Marque_place ? Couleur_rouge : Couleur_saisie);
}

void TForm_jeu6::Dessiner_lettre_tapee(const Etat_partie& e, int colonne) {
  dessiner_saisie(e, colonne);
  // repaint() paints before it returns, where a mere change of caption may wait for the event
  // loop. The letter is thus visible even if the match goes on working in the same call.
  Ligne_saisie[colonne]->repaint();
}

void TForm_jeu6::Dessiner_saisie(const Etat_partie& e) {
  for (int c = 1; c <= e.Nombre_lettres; ++c) dessiner_saisie(e, c);
}

// Both bars are set, including the one hidden for the player who waits, so it is already right
// when Afficher_joueurs shows it.
void TForm_jeu6::Dessiner_barres(const Etat_partie& e) {
  ProgressBar1->setValue(e.Tics_joueur1);
  ProgressBar2->setValue(e.Tics_joueur2);
}

// Hides all three lengths, since the match before may have used another one than the next. The
// players' panels are left alone; Afficher_joueurs sees to them.
void TForm_jeu6::Cacher_jeu() {
  for (QWidget* w : {static_cast<QWidget*>(Panel_jeu6), static_cast<QWidget*>(Panel_jeu7),
                     static_cast<QWidget*>(Panel_jeu8), static_cast<QWidget*>(Panel_bravo),
                     static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel13), static_cast<QWidget*>(Panel1),
                     static_cast<QWidget*>(Panel5)})
    w->hide();
}

// Preparer_grille must have run for this same length, or the cells drawn would be null or belong
// to another grid. The lamps go out before the scores are written because Afficher_score cannot
// turn any off.
void TForm_jeu6::Montrer_partie(const Etat_partie& e) {
  Montrer_grille(e.Nombre_lettres);
  Dessiner_grille(e);
  Eteindre_lampes();
  Afficher_score(1, 0);
  Afficher_score(2, 0);
  Dessiner_barres(e);
}

// No match can start: nothing is drawn, no timer runs, and the players are
// back on the setup screen where the settings can be changed.
void TForm_jeu6::Refuser_partie(const QString& message) {
  Boite_message(this, message);
  // Queued because the refusal can come while the match is starting from showEvent: the close then
  // runs from the event loop, once the show is over, and not in the middle of it.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm_jeu6::Refuser_partie(const Erreur_es& erreur) {
  Boite_erreur(this, erreur);
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm_jeu6::Signaler(const Erreur_es& erreur) { Boite_erreur(this, erreur); }

void TForm_jeu6::Montrer_taille_pioche(int taille) { Label2->Legende(QString::number(taille)); }

void TForm_jeu6::Montrer_mot(const std::string& mot) {
  // Words are held one byte a letter, so each byte becomes one character. The length is passed, so
  // no final null is needed.
  Label1->Legende(QString::fromLatin1(mot.data(), int(mot.size())));
}

void TForm_jeu6::Couvrir_grille() { Panel5->show(); }

// The state must already hold the answer in Saisie, marked Marque_place, for Dessiner_saisie to
// show it in red. Quitting is blocked until OK is given, when Reprendre_grille or Afficher_joueurs
// allows it again.
void TForm_jeu6::Montrer_reponse(const Etat_partie& e, const QString& message) {
  Panel_suivant->Legende(message);
  Image_ok->show();
  // The grid goes under the answer panel, and the answer stands in red in
  // the entry row.
  Panel_jeu6->hide();
  Panel_jeu7->hide();
  Panel_jeu8->hide();
  Panel5->show();
  Dessiner_saisie(e);
  Image_quitter->setEnabled(false);
  Image_aide->setEnabled(true);
}

void TForm_jeu6::Reprendre_grille(const Etat_partie& e) {
  // The cells are redrawn while their grid is still hidden, so the old letters are not seen when
  // it comes back.
  Dessiner_grille(e);
  Image_quitter->setEnabled(true);
  Panel5->hide();
  Montrer_grille(e.Nombre_lettres);
}

// A coroutine: it stops at the dissolve and goes on when that is done, while the event loop keeps
// the window alive. If it is destroyed while waiting, the grids are not hidden here, but the guard
// still runs.
Sequence TForm_jeu6::Montrer_fin() {
  Panel_bravo->show();
  Panel_bravo->raise();
  {
    // "Oui" and "Non" take no click until the picture is whole, also when
    // the board closes meanwhile.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The guard restores the clicks at the end of the block, after the dissolve or when a
    // suspended coroutine is destroyed. A plain loop after the co_await would be skipped in the
    // second case and leave the buttons dead. It uses the buttons, so they must still exist then.
    const auto cliquables = qScopeGuard([this] {
      for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });
    // Each showing dissolves in from black.
    co_await HarmFade1->Dissolve();
  }
  // The grids leave only now because the picture covers them; hidden earlier, they would vanish
  // before it was whole.
  Panel_jeu6->hide();
  Panel_jeu7->hide();
  Panel_jeu8->hide();
  Panel5->hide();
}

void TForm_jeu6::Abandonner() { close(); }

// A spontaneous show comes from the window system, for instance when a minimised window is
// restored. It must not start a match, or the one under way would be lost.
void TForm_jeu6::showEvent(QShowEvent* e) {
  Forme::showEvent(e);
  // FormShow: a new match and its first word.
  if (!e->spontaneous()) partie_->Commencer();
}

void TForm_jeu6::closeEvent(QCloseEvent* e) {
  // FormClose: the timer stops, and so does everything the match had under way.
  partie_->Arreter();
  Forme::closeEvent(e);
}

void TForm_jeu6::Donner_joueurs(int nombre, const QString& nom1, const QString& nom2) {
  partie_->Donner_joueurs(nombre, nom1, nom2);
  Label_joueur1->Legende(nom1);
  Label_joueur2->Legende(nom2);
}

// The players must be given before Montrer, because showing the window starts the match through
// showEvent.
void TForm_jeu6::Commencer(int nombre, const QString& nom1, const QString& nom2) {
  Donner_joueurs(nombre, nom1, nom2);
  Montrer();
}

void TForm_jeu6::FormKeyPress(QChar touche) { partie_->Taper(touche.unicode()); }

void TForm_jeu6::keyPressEvent(QKeyEvent* e) {
  // Every character key counts, backspace, return and space included: there
  // is no correction, and a try holding anything but A to Z is refused.
  // Delete, like the arrows and the function keys, types nothing.
  const QString texte = e->key() == Qt::Key_Delete ? QString() : e->text();
  // Shift+Tab, typing nothing, stays here too: the board keeps the keyboard.
  if (texte.isEmpty() && e->key() == Qt::Key_Backtab) {
    e->accept();
    return;
  }
  // Keys that produce no text, such as arrows and function keys, are left to Forme.
  if (texte.isEmpty()) {
    Forme::keyPressEvent(e);
    return;
  }
  e->accept();
  // One event can carry several characters, and each is typed in turn. Return, for example,
  // arrives as a carriage return and is passed on like a letter.
  for (QChar c : texte) FormKeyPress(c);
}

void TForm_jeu6::inputMethodEvent(QInputMethodEvent* e) {
  // Only what the input method commits is typed; a letter still being
  // composed is not.
  e->accept();
  for (QChar c : e->commitString()) FormKeyPress(c);
}

void TForm_jeu6::Image_okClick() { partie_->Ok(); }

void TForm_jeu6::Image_aideClick() {
  if (Form_aide) Form_aide->Montrer();
}

void TForm_jeu6::Image_quitterClick() { close(); }

// The window is already visible, so no showEvent will come and the match is restarted directly,
// with the players given last.
void TForm_jeu6::BitBtn1Click() { partie_->Commencer(); }

void TForm_jeu6::BitBtn2Click() { close(); }

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window on the player's desktop: its 800 x 600 screen.
//
// Every screen of the game (splash, title, setup, board) is a child of the
// stage's 800 x 600 area, and only there is it shown and hidden. The stage is
// an ordinary window of the desktop, at the place the monitor under the
// pointer leaves free for it, or its whole monitor when that monitor is of
// exactly 800 x 600. F11 or Alt+Return toggle a full-screen stage: the
// 800 x 600 area drawn as large as the monitor allows (Facteur_plein_ecran),
// centred on black over the whole monitor, panels covered.
// Closing the stage ends the game as its Quitter does.

#include <QList>
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractNativeEventFilter;
class QScreen;

class Scene : public QWidget {
  Q_OBJECT
public:
  // The stage, made on first use (a QApplication must exist).
  static Scene* Instance();
  // The stage if it was made, else nullptr.
  static Scene* Existante();
  // Destroys the stage and every screen still in it.
  static void Detruire();

  ~Scene() override;

  // The 800 x 600 area that holds the screens.
  QWidget* Ecran() const { return ecran_; }

  // Shows the stage: at its first showing it takes its place on the monitor
  // under the pointer; afterwards it comes in front and takes the keyboard.
  void Ouvrir();
  // The 800 x 600 area on the desktop, in the desktop's coordinates: where it
  // stands, or where it will stand when first shown.
  QRect Place_sur_bureau() const;
  // The monitor that holds the stage, or will hold it.
  QScreen* Moniteur() const;

  // Full screen on its monitor, the screen centred on black and drawn at the
  // largest factor that fits the monitor, the tool windows and boxes on that
  // monitor with it; or back to the window it was, at the factor it had.
  void Basculer_plein_ecran();
  bool Plein_ecran() const;

signals:
  // The 800 x 600 area moved on the desktop, with the stage or within it:
  // the tool windows shown over it follow, to their places on it.
  void ecran_deplace();

protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Tab moves among the controls of the screen in front (see Forme); what
  // reaches the stage itself moves nothing, so that no screen behind it
  // takes the keyboard.
  bool focusNextPrevChild(bool) override { return true; }

private:
  Scene();
  void placer();
  void en_fenetre();
  void centrer_ecran();
  // The area moved: the tool windows follow at once, and again once the
  // stage has stood still for a moment.
  void deplace();
  // Full screen, asked through the keys or by the desktop: the monitor
  // under the stage drawn at the factor that fits it, the stage over it.
  void vers_plein_ecran(bool couvrir = true);
  void liberer_taille();
  // The stage takes the state the window system reports, full screen or not.
  void suivre_etat();
  // Back to the window: the factor it had, its size, its place.
  void vers_fenetre();
  // Where the window goes back: where it stood, if a monitor still shows
  // it, else centred on the stage's monitor.
  QPoint place_de_retour() const;
  void noter_place();
  void revenir_en_place();
  // The monitor under a full-screen stage changed (another one, another
  // size): the factor and the stage fit it again.
  void suivre_moniteur(bool couvrir = true);
  void ajuster_facteur(QScreen* m);
  void rendre_facteur();
  void ecran_retire(QScreen* m);
  void ecran_ajoute(QScreen* m);
  // Minimised, the stage takes its tool windows with it; restored, it
  // brings them back.
  void cacher_outils();
  void rendre_outils();
  // The window's frame, centred in what the panels leave free on m.
  static QRect cadre_prevu(QScreen* m);
  // Where its client area then stands.
  static QPoint client_prevu(QScreen* m);

  QWidget* ecran_ = nullptr;
  QTimer apres_deplacement_;
  QScreen* moniteur_ = nullptr;
  bool placee_ = false;
  // Where the window's client area stood last, in the desktop's
  // coordinates, while it was a window.
  QPoint place_en_fenetre_;
  bool place_connue_ = false;
  // Its frame then, and the monitors it was among.
  QMargins cadre_en_fenetre_;
  QList<QRect> moniteurs_en_fenetre_;
  // Back from full screen, the window is put back in place again once the
  // window manager has settled it.
  bool retour_ = false;
  bool plein_ = false;  // full screen, as last settled
  QTimer demande_;      // runs while a toggle of the keys is under way
  bool suivi_fenetre_ = false;
  std::unique_ptr<QAbstractNativeEventFilter> suivi_etat_efface_;
  // The monitor drawn at another factor in full screen and the factor it
  // had before; nullptr when full screen keeps the window's factor.
  QScreen* moniteur_agrandi_ = nullptr;
  double facteur_en_fenetre_ = 1;
  QScreen* moniteur_suivi_ = nullptr;
  QMetaObject::Connection suivi_taille_;
  QList<QPointer<QWidget>> outils_caches_;
  // A monitor drawn larger that went away in full screen: its name and the
  // factor it goes back to if it comes back.
  QString nom_a_rendre_;
  double facteur_a_rendre_ = 1;
};

// Where the frame of a window of the given client size goes so that it
// stands centred in zone; one larger than the zone keeps its top left corner
// (the title bar) in it.
QPoint Place_centree(const QRect& zone, QSize client, const QMargins& cadre);

// Where a window's client area goes back to once the monitors have changed
// under it: moved the least that puts its frame wholly in what the panels
// leave free on the monitor that shows most of it (its top left corner
// first, when it is larger); nothing when no monitor shows any of it.
std::optional<QPoint> Place_sur_un_moniteur(const QRect& client, const QMargins& cadre, const QList<QRect>& zones);

// The factor the full-screen stage draws the game's screen at on a monitor
// of the given size in its own pixels: the largest of 1, 1.5, 2, 2.5... at
// which 800 x 600 fits it whole.
double Facteur_plein_ecran(QSize pixels);


// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of its own on the desktop's X server, inside the game's window,
// where the rolling text is drawn straight: the block is sent once to the
// server, into a picture kept there while the window shows, and each step
// copies the rows it needs from that picture on the server, with no
// pixel sent. Pointer events go through it to the game's window. Made only
// where Qt speaks to an X server whose pixels are the pictures' own (32-bit,
// red, green, blue); elsewhere the text is drawn through Qt.
// It speaks to the server Qt opened, on a connection of its own, so that
// steps can be handed over ahead of their time: the server holds each one
// back until its time comes (the server's clock, through its
// synchronisation extension), while Qt's own requests go on. The game then
// wakes a few times a second instead of at every step. A second connection
// of its own, never held back, releases the steps held when they are to be
// dropped. It reads the errors of both itself: an error there, or a
// connection lost (the server closed it), and it draws no more and says so
// through En_panne.

#include "platform/plan_defilement.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QSocketNotifier;
struct xcb_connection_t;

class Zone_x11 {
public:
  // Null where Qt does not draw on an X server, or its server cannot be
  // reached again.
  static std::unique_ptr<Zone_x11> Ouvrir();
  ~Zone_x11();
  Zone_x11(const Zone_x11&) = delete;
  Zone_x11& operator=(const Zone_x11&) = delete;

  // Shows the window at place (the parent's pixels) in the parent X window,
  // made there if need be. False where it cannot be (the parent's pixels are
  // not the pictures' own). Sets Neuve when the window was just made, moved,
  // resized or shown: its whole content is then to be drawn. Drops the
  // steps handed ahead.
  bool Montrer(uint32_t parent, const QRect& place);
  void Cacher();
  bool Montree() const { return montree_; }
  const QRect& Place() const { return place_; }
  bool Neuve() const { return neuve_; }
  // Failed: it draws no more.
  bool Perdue() const { return en_panne_; }

  // Carries the plan out at once, with the block's pixels, sent to the
  // server first if it does not have them yet; no-op while hidden. The steps
  // handed ahead are dropped first.
  void Executer(const Defilement::Plan& plan, const QImage& bloc);

  // Whether the server can hold steps back until their time.
  bool A_l_heure() const { return temps_serveur_ != 0; }
  // Hands the plan over, to be carried out when the machine's monotonic clock
  // (Horloge::reel_maintenant()) reaches reel_ms, after those handed before.
  // Sent to the server when Envoyer_programmes() is called.
  void Programmer(const Defilement::Plan& plan, const QImage& bloc, double reel_ms);
  void Envoyer_programmes();
  // The steps handed ahead and not carried out yet are dropped: the server
  // carries them out at once, so the next drawing comes after them.
  void Abandonner();
  // Returns once the server has carried out all that was sent for the window.
  void Attendre_serveur();

  // Called from the event loop: some of the window came into view again,
  // its whole content is to be drawn; the connection failed (an error, or
  // the server closed it), nothing it draws shows any more. En_panne comes
  // once.
  std::function<void()> A_redessiner;
  std::function<void()> En_panne;

private:
  Zone_x11(xcb_connection_t* c, xcb_connection_t* r, xcb_connection_t* qt);
  bool creer(uint32_t parent);
  void detruire();
  void liberer_bloc();
  void envoyer_bloc(const QImage& bloc);
  void envoyer(const Defilement::Plan& plan, const QImage& bloc);
  void preparer_heure();
  void regler_heure();
  void lire_evenements(bool du_serveur = true);
  void tomber_en_panne();

  xcb_connection_t* c_;    // the window's own connection
  xcb_connection_t* qt_;   // Qt's, only waited on
  xcb_connection_t* r_;    // ours, releases the steps held, never held back
  std::unique_ptr<QSocketNotifier> lecteur_;
  uint32_t fenetre_ = 0;
  uint32_t parent_ = 0;
  uint32_t gc_ = 0;
  uint32_t bloc_ = 0;        // the block's picture on the server
  qint64 cle_bloc_ = 0;      // which block it holds
  uint8_t profondeur_ = 0;
  QRect place_;
  bool montree_ = false;
  bool neuve_ = false;
  bool en_panne_ = false;
  uint32_t octets_max_ = 0;  // the largest request the server takes
  // Holding steps back: the server's clock, a counter of ours that
  // releases every step held when raised, how far it is, and how far the
  // server's clock is ahead of ours.
  uint32_t temps_serveur_ = 0;
  uint32_t liberation_ = 0;
  int64_t liberes_ = 0;
  bool en_attente_ = false;  // steps may be held
  double avance_serveur_ = 0;
  // Windows of ours the server destroyed or was told to: an error that
  // names one of them comes from a request sent before we knew.
  std::vector<uint32_t> detruites_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of its own on the desktop's X server, inside the game's window,
// where the rolling text is drawn straight: the block is sent once to the
// server, into a picture kept there while the window shows, and each step
// copies the rows it needs from that picture on the server, with no
// pixel sent. Pointer events go through it to the game's window. Made only
// where Qt speaks to an X server whose pixels are the pictures' own (32-bit,
// red, green, blue); elsewhere the text is drawn through Qt.

#include "platform/plan_defilement.h"

#include <QAbstractNativeEventFilter>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class QImage;
struct xcb_connection_t;

class Zone_x11 : public QAbstractNativeEventFilter {
public:
  // Null where the desktop is not an X server.
  static std::unique_ptr<Zone_x11> Ouvrir();
  ~Zone_x11() override;

  // Shows the window at place (the parent's pixels) in the parent X window,
  // made there if need be. False where it cannot be (the parent's pixels are
  // not the pictures' own). Sets Neuve when the window was just made, moved,
  // resized or shown: its whole content is then to be drawn.
  bool Montrer(uint32_t parent, const QRect& place);
  void Cacher();
  bool Montree() const { return montree_; }
  const QRect& Place() const { return place_; }
  bool Neuve() const { return neuve_; }

  // Carries the plan out with the block's pixels, sent to the server first
  // if it does not have them yet; no-op while hidden.
  void Executer(const Defilement::Plan& plan, const QImage& bloc);

  // Called when some of the window came into view again: the whole content
  // is to be drawn.
  std::function<void()> A_redessiner;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

private:
  explicit Zone_x11(xcb_connection_t* c);
  bool creer(uint32_t parent);
  void detruire();
  void liberer_bloc();
  void envoyer_bloc(const QImage& bloc);

  xcb_connection_t* c_;
  uint32_t fenetre_ = 0;
  uint32_t parent_ = 0;
  uint32_t gc_ = 0;
  uint32_t bloc_ = 0;        // the block's picture on the server
  qint64 cle_bloc_ = 0;      // which block it holds
  uint8_t profondeur_ = 0;
  QRect place_;
  bool montree_ = false;
  bool neuve_ = false;
  uint32_t octets_max_ = 0;  // the largest request the server takes
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/harmfade.h"

#include "platform/horloge.h"

#include <QPainter>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

THarmFade::THarmFade(QWidget* parent) : QWidget(parent) {
  // Every pixel is ours: nothing of the parent needs drawing underneath.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize THarmFade::pixels() const {
  // Drawn larger (a scale factor above 1), every state is made at the
  // screen's own resolution: pictures stay sharp and a capture of the
  // desktop comes back pixel for pixel.
  const qreal echelle = devicePixelRatioF();
  const QSize taille = size().expandedTo(QSize(1, 1));
  return QSize(qCeil(taille.width() * echelle), qCeil(taille.height() * echelle));
}

QImage THarmFade::etat(const QPixmap& image, const QColor& couleur) const {
  QImage resultat(pixels(), QImage::Format_RGB32);
  resultat.setDevicePixelRatio(devicePixelRatioF());
  resultat.fill(couleur);
  if (!image.isNull()) {
    QPainter p(&resultat);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (StretchToFit)
      p.drawPixmap(resultat.rect(), image);
    else
      p.drawPixmap(0, 0, image);
  }
  return resultat;
}

bool THarmFade::a_jour() const {
  return !affiche_.isNull() && affiche_.size() == pixels();
}

const QImage& THarmFade::Affiche() const {
  // Before any operation the area shows its "from" state, at its current size.
  if (a_jour()) return affiche_;
  repos_ = etat(PicFrom, ColorFrom);
  return repos_;
}

void THarmFade::paintEvent(QPaintEvent*) {
  // affiche_ is drawn without being shared, so the next dissolve frame does not copy it.
  QPainter p(this);
  if (a_jour())
    p.drawImage(0, 0, affiche_);
  else
    p.drawImage(0, 0, etat(PicFrom, ColorFrom));
}

void THarmFade::montrer() {
  // Each step reaches the screen when it is made, not at the next repaint.
  if (isVisible()) repaint();
}

namespace {
// The frame (counted from 0) that should be on screen now, for frames
// ms_par_image apart from debut; never before `apres`. After a stall the
// late sequence shows that frame at once instead of racing through the
// frames it missed.
int image_due(double debut, int ms_par_image, int apres) {
  const double ecoule = Horloge::maintenant_exact() - debut;
  const int due = ms_par_image > 0 ? static_cast<int>(std::floor(ecoule / ms_par_image)) : apres;
  return std::max(apres, due);
}
}  // namespace

Sequence THarmFade::fondre(QImage depuis, QImage vers) {
  ++operations_;
  const int etapes = std::max(0, BlendRate) + 1;
  etapes_ = etapes;
  const double debut = Horloge::maintenant_exact();
  for (int k = 0; k < etapes;) {
    if (k == etapes - 1) {
      // The last step is the target itself, not a near-copy rounded off.
      affiche_ = vers;
    } else {
      affiche_ = depuis;
      QPainter p(&affiche_);
      p.setOpacity(double(k + 1) / etapes);
      p.drawImage(0, 0, vers);
    }
    montrer();
    // Deadlines from the start keep the total from drifting with slow steps.
    co_await Pause::Jusqua(debut + double(k + 1) * MsecPerFrame);
    if (k == etapes - 1) break;
    k = std::min(etapes - 1, image_due(debut, MsecPerFrame, k + 1));
  }
}

Sequence THarmFade::BlendForward() { return fondre(etat(PicFrom, ColorFrom), etat(PicTo, ColorTo)); }

Sequence THarmFade::BlendBack() { return fondre(etat(PicTo, ColorTo), etat(PicFrom, ColorFrom)); }

Sequence THarmFade::Dissolve() {
  ++operations_;
  const QImage vers = etat(PicTo, ColorTo);
  affiche_ = etat(QPixmap(), ColorFrom);
  const int largeur = affiche_.width();
  const int total = largeur * affiche_.height();
  const int par_image = std::max(1, total / std::max(1, DissolveRate));

  std::vector<int> ordre(total);
  std::iota(ordre.begin(), ordre.end(), 0);
  std::mt19937 hasard(std::random_device{}());
  std::shuffle(ordre.begin(), ordre.end(), hasard);

  pixels_par_image_.clear();
  const double debut = Horloge::maintenant_exact();
  int fait = 0;
  int images = 0;  // frames whose time has come, shown or skipped
  int dues = 1;
  while (fait < total) {
    // A late frame shows every pixel of the frames it missed as well.
    const int n = std::min(par_image * (dues - images), total - fait);
    for (int i = fait; i < fait + n; ++i) {
      const int x = ordre[i] % largeur;
      const int y = ordre[i] / largeur;
      reinterpret_cast<QRgb*>(affiche_.scanLine(y))[x] = reinterpret_cast<const QRgb*>(vers.constScanLine(y))[x];
    }
    fait += n;
    images = dues;
    pixels_par_image_.push_back(n);
    montrer();
    co_await Pause::Jusqua(debut + double(images) * MsecPerFrame);
    dues = image_due(debut, MsecPerFrame, images) + 1;
  }
  etapes_ = static_cast<int>(pixels_par_image_.size());
}

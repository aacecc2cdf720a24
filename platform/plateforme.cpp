#include "platform/plateforme.h"

#include "platform/controles.h"

#include <QGuiApplication>

void Charger_ressources();

void Preparer_plateforme() {
  // Every place and size of the screens is in device pixels.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void Initialiser_plateforme() {
  Charger_ressources();
  Initialiser_polices();
}

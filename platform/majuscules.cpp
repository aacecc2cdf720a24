// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/majuscules.h"

QValidator::State Majuscules::validate(QString& texte, int& /*position*/) const {
  // Character by character: a letter whose capital is two letters (the
  // German sharp s) stays as it is, so the cursor never moves.
  for (QChar& c : texte) {
    const QChar haute = c.toUpper();
    if (haute != c) c = haute;
  }
  return Acceptable;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry field that shows and returns every letter as a capital, whether
// typed or pasted: small letters, accented ones included, become the
// matching capitals one character for one. The players' names and the
// editor's words are both entered this way.

#include <QValidator>

class Majuscules : public QValidator {
public:
  explicit Majuscules(QObject* parent) : QValidator(parent) {}
  State validate(QString& texte, int& position) const override;
};

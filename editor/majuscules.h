#pragma once
// The entry field of the editor shows and returns every letter as a capital,
// whether typed or pasted: small letters, accented ones included, become the
// matching capitals one character for one.

#include <QValidator>

class Majuscules : public QValidator {
public:
  explicit Majuscules(QObject* parent) : QValidator(parent) {}
  State validate(QString& texte, int& position) const override;
};

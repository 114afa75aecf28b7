// The editor's lexer for the language: styles each line on its own (see
// line_styles.h), and only the lines Scintilla asks for, so typing in a long
// script restyles a few lines, not the script.
#pragma once

#include <Qsci/qscilexercustom.h>

#include "ide/editor/line_styles.h"

namespace oz::ide {

class ScriptLexer final : public QsciLexerCustom {
 public:
  explicit ScriptLexer(QObject* parent = nullptr);

  const char* language() const override { return "Orlo Zivir"; }
  QString description(int style) const override;
  void styleText(int start, int end) override;

  // Bytes styled since the lexer was made, for checking that an edit
  // restyles only what it changed.
  qint64 BytesStyled() const { return bytesStyled_; }

 private:
  KeywordSet keywords_;
  qint64 bytesStyled_ = 0;
};

}  // namespace oz::ide

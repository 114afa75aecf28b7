// The one place where script text (bytes) becomes Qt text and back.
//
// Out to the screen, bytes that are valid UTF-8 are read as UTF-8 and any
// others as Latin-1, one character a byte: old single-byte scripts show as
// they always did, and a UTF-8 text shows as written, whatever the script's
// own encoding.  Back in, text is written in the run's encoding; Latin-1
// has no byte for most of the world's characters, and those are spelled by
// their compatibility form where one exists ("…" as "..."), else as "?",
// with `lost` set so that the caller can say so.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/text_encoding.h"

namespace oz {

QString ToQt(std::string_view bytes);

// Latin-1 bytes for `text`, as above.
std::string Latin1Bytes(const QString& text, bool* lost = nullptr);

std::string FromQt(const QString& text, TextEncoding encoding, bool* lost = nullptr);

// A file name as the system gave it to Qt (a file dialog's answer), in the
// bytes that name the same file when a script hands them back.
std::string FileNameBytes(const QString& path);

}  // namespace oz

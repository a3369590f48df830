#pragma once
// Names that must be private to the person logged in: two users on one machine each run
// their own zamru, so locks and sockets carry the user's id.
#include <QString>

namespace zamru::qt {

// "u" followed by the numeric user id on Unix, the user name elsewhere.
QString perUserSuffix();

}  // namespace zamru::qt

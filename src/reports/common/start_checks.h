#pragma once
// The check every generator makes before it opens anything: without loaded parcels it warns
// "データがありません。入力呼出しを行なって下さい。" in a "確認" box and refuses.
#include "data/site.h"
#include "host/host.h"

namespace zamru::reports {

bool HasDataOrWarn(Host& host, const Site& site);

}  // namespace zamru::reports

#pragma once
// The checks every generator makes before it opens anything: without loaded parcels it warns
// "データがありません。入力呼出しを行なって下さい。" in a "確認" box and refuses; a batch of
// several documents with none chosen warns "どれか１つ以上の調書を選択して下さい。".
#include "data/site.h"
#include "host/host.h"

namespace zamru::reports {

bool HasDataOrWarn(Host& host, const Site& site);
bool AnyChosenOrWarn(Host& host, bool anyChosen);

}  // namespace zamru::reports

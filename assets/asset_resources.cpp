#include "assets/asset_resources.h"
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace; it also makes the
// linker keep the resource data of this static library.
static void initDovraneAssets() { Q_INIT_RESOURCE(dovrane_assets); }

void initAssetResources() { initDovraneAssets(); }

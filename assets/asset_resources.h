#pragma once
// Registers the embedded pictures and clips (":/pictures/...", ":/clips/...")
// with Qt's resource system. Call once before the first picture or clip is
// loaded; calling it again does no harm.
void initAssetResources();

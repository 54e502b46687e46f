#include "Classes/app/GVApplication.h"

#include "Classes/Prelude.h"

namespace gorvel {

bool GVApplication::applicationDidFinishLaunching() {
    director().setDesignSize(designSize);
    files().setSearchPaths({"IPADNormal"});
    shared<Fonts>().setFallback("fonts/arial.ttf");
    return true;
}

}  // namespace gorvel

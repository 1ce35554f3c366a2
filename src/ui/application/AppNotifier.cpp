/*
 * Makes the shared notifier on the first call of defaultCenter.
 */
#include "ui/application/AppNotifier.h"

namespace chronoscribe {

AppNotifier& AppNotifier::defaultCenter()
{
    static AppNotifier center;
    return center;
}

} // namespace chronoscribe

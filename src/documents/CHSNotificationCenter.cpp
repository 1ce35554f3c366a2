/*
 * Creates the shared notification center on first use and returns it.
 */
#include "CHSNotificationCenter.h"

CHSNotificationCenter& CHSNotificationCenter::defaultCenter()
{
    static CHSNotificationCenter center;
    return center;
}

/*
 * Walks a text size down one pixel at a time until the fit test passes.
 */
#include "mainwnd/text_fit.h"

namespace parlio {

int FittingTextSize(int chosen, const FitsAtSize& fits, int smallest) {
    for (int size = chosen; size > smallest; --size) {
        if (fits(size))
            return size;
    }
    return chosen < smallest ? chosen : smallest;
}

}  // namespace parlio

/*
 * Exports printWindow under an unmangled name; the window pointer must not be null.
 */
#include "Print.h"

extern "C" __attribute__((visibility("default"))) platform::PrintOutcome gbx_print_window(
    QWidget* window)
{
    return platform::printWindow(*window);
}

// The size of the dialogs' buttons: large targets, since many users of the adapter click
// with difficulty.
#pragma once

#include <QSize>

namespace veltramx {

inline constexpr QSize DialogButtonSize(120, 44);

}  // namespace veltramx

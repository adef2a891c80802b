// Toolbar icons drawn as vector paths, so they stay sharp at any scale.
#pragma once

#include <QIcon>

namespace veltramx::icons {

enum class TIcon {
    Copy,
    Paste,
    Undo,
    Redo,
    SaveFile,
    OpenFile,
    Print,
    Info,
    Advanced,
    ReadDevice,
    WriteDevice,
    Add,
    Delete,
    Up,
    Down,
    Contrast,
    Help,
    Settings
};

QIcon Make(TIcon icon);

}  // namespace veltramx::icons

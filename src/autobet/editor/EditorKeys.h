// The script canvas takes the keyboard and the mouse itself: editing and
// caret keys in the Windows key codes and shift bits (1 Shift, 2 Ctrl,
// 4 Alt), typed characters, presses and drags in canvas pixels, and word
// selection by double click.
#pragma once

// The canvas's geometry the mouse handlers need.
struct CanvasMetrics {
    double spaceWidth = 7;  // width of one character of the fixed-pitch font
    int lineHeight = 14;    // height of one row
    int width = 0, height = 0;
};

void EditorKeyDown(int keyCode, int shift);
void EditorKeyPress(int charCode);
void EditorKeyUp();
void EditorMouseDown(int button, int shift, double x, double y, const CanvasMetrics& m);
void EditorMouseMove(int button, double x, double y, const CanvasMetrics& m);
void EditorDblClick();

#pragma once

class QWidget;

namespace zandrel {

// A copy of a text drawn under it as its shadow: assistive technology passes it
// over, so the text is read once. Runs the factory install once however often called.
void MarkAsShadowCopy(QWidget& widget);

}  // namespace zandrel

#pragma once

#include "notes/markup_render_plan.h"

namespace tq {

class RichTextMemo;

// Hands a render plan to the editor as one formatting step.
void ApplyRenderPlan(RichTextMemo& memo, const RenderPlan& plan);

}  // namespace tq

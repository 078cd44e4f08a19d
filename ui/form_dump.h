#pragma once
// The state of a form as text, one item per line, fields as key=value, texts in double
// quotes (a quote inside is doubled, a control character becomes a blank), coordinates
// in user units with 3 decimals, fonts as the program asked for them:
//
//   control name=Command1 visible=1 enabled=1 focus=0 font="Times New Roman" size=12
//       bold=1 text="apri file"                             (one line per control)
//   focus name=Text88                                       (name=window when no control has it)
//   scale left=-10.000 top=0.000 width=210.000 height=125.000
//   text x=12.000 y=5.000 font="Times New Roman" size=12 bold=1 text="..."
//   text x=+ y=21.000 font="Times New Roman" size=12 bold=1 text=" 3"   (continues the line)
//   line x1=-3.000 y1=2.000 x2=157.000 y2=2.000
//   box x1=10.000 y1=10.000 x2=200.000 y2=138.500 fill=0 color=#96FFFF
//
// Controls come Commands first, then Labels, then Texts, each kind by number; the drawn
// items follow in the order they were drawn since the last clear.
#include <string>

#include "ui/form.h"

namespace tkz::ui {

std::string dumpForm(const Form& form);

// "12.000", "-10.000"; never "-0.000".
std::string fixed3(double value);

}  // namespace tkz::ui

// Stand-ins of the exclusive box pairs and the clearing boxes: the change chains already call them in their places; each leaves
// its boxes as they are until it is built.
#include "returnform/Frm917.h"

namespace returnform
{

void Frm917::pTemCasillas(int16_t, int16_t) { }

} // namespace returnform

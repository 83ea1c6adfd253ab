#pragma once
// The components the read-outs of the active result layer print, as the
// user checked them in the component items of that layer's menu: 48 bytes,
// bytes 0 to 8 one switch per component (1 = print) in the layer's own
// numbering, byte 11 the kind code (2 for bar forces and bar stresses).
#include <array>
#include <cstdint>

namespace qd6::wyniki {

struct Wyniki;

class TFormWyniki;

using MaskaSkladowych = std::array<std::uint8_t, 48>;

// Cleared first; each layer that is on adds the bytes of its checked items.
MaskaSkladowych MaskaSkladowychMenu(const Wyniki& w, TFormWyniki& okno);

}  // namespace qd6::wyniki

#pragma once
// The sketch refitted after the view or the model moved.
namespace qd6::edytor {

struct Edytor;

// Places the centre of the view extents at the sketch's centre at zoom 1;
// zoomed in, where the zoom and the pan have it.
void DopasujZPowiekszeniem(Edytor& e);

}  // namespace qd6::edytor

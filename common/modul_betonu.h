#pragma once
// The mean modulus of elasticity Ecm of a concrete as the material store
// and the design dialogs take it, from the codes' class tables
// (common/klasy_betonu.h): EN 1992-1-1 table 3.1 scaled by the aggregate
// (basalt 1,2, limestone 0,9, sandstone 0,7, quartz and any other 1,0)
// and truncated to whole MPa; PN-B-03264:2002 table 2.
namespace qd6 {

// fck in MPa; `rodzajKruszywa` 0 basalt, 1 quartz, 2 limestone, 3 sandstone.
// A strength that no class has takes the table's relation 22·(fcm/10)^0,3.
double ModulBetonuEN(double fck, int rodzajKruszywa);
// The same by the relation 22·(fcm/10)^0,3 alone, scaled and truncated
// alike: the modulus that materials of tasks made before the table was
// taken carry for a class.
double ModulBetonuENZeWzoru(double fck, int rodzajKruszywa);
// The PN-B-03264:2002 class at position k (1 = B15 … 9 = B60); 0 outside.
double ModulBetonuPNB(int klasa);

}  // namespace qd6

#pragma once
// The mean modulus of elasticity Ecm of a concrete class, as the material
// store and the design dialogs take it: EN 1992-1-1 table 3.1,
// Ecm = 22·(fcm/10)^0,3 GPa with fcm = fck + 8, scaled by the aggregate
// (basalt 1,2, limestone 0,9, sandstone 0,7, quartz and any other 1,0)
// and truncated to whole MPa; PN-B the rounded hundreds of 110·fcm^0,3.
namespace qd6 {

// fck in MPa; `rodzajKruszywa` 0 basalt, 1 quartz, 2 limestone, 3 sandstone.
double ModulBetonuEN(double fck, int rodzajKruszywa);
// fcm in MPa of a PN-B class.
double ModulBetonuPNB(double fcm);

}  // namespace qd6

#pragma once
// Plane moment and stress tensors, the same in the solver and the results
// program: the angle of a plane vector, principal values and their
// direction, the split of principal moments into two reinforcement
// directions and two faces, design moments of orthogonal reinforcement at
// an angle (Wood and Armer, with an optional weight on the twisting moment),
// and the equivalent stress by eight strength hypotheses. Angles in radians.
namespace qd6 {

// The angle of the vector (X, Y) in radians, in (-pi/2, 3pi/2]; 0 for the
// zero vector.
long double KatWektora(long double X, long double Y);

// Principal values S1 >= S2 and the angle Kat = 1/2 KatWektora(Sy - Sx,
// -2 Txy).
void NaprezeniaGlowneElementu(double& S1, double& S2, double Sy, double Sx, double Txy, double& Kat);

// The principal moments P, Q at Kat from the first reinforcement direction
// split into the bottom (Xd, Yd, positive) and top (Xg, Yg, negative)
// moments of the two directions.
void TransformujDoKierunku(double& Xd, double& Yd, double P, double Q, double Kat, double& Xg, double& Yg);

// Wood-Armer design moments of reinforcement whose first direction lies at
// Kat from the element's x axis; Wykladnik > 0 weighs the twisting moment.
void MomentyWymiarowe(int Wykladnik, double& Xd, double Kat, double My, double Mx, double Mxy, double& Yd,
                      double& Xg, double& Yg);

// The equivalent stress by hypothesis 1..8 (0 for any other); K = 0 is 1.
long double NaprezenieZastepczeObliczen(int Hipoteza, double Sx, double Sy, double Sz, double Txy, double Nu, double K);

// Principal values s1 >= s2 of the plane tensor [[a, tau], [tau, b]] and the
// direction of s1 from the first axis, kat = 1/2 KatWektora(a - b, 2 tau).
void WartosciGlowneTensora(double a, double b, double tau, double& s1, double& s2, double& kat);

// Principal strains e1 >= e2 and the direction of e1 of the strains ex, ey
// with the engineering shear strain gxy, as the result files hold it: the
// strain tensor's shear is gxy / 2.
void GlowneOdksztalcenia(double ex, double ey, double gxy, double& e1, double& e2, double& kat);

}  // namespace qd6

#pragma once
// "Obwiednia" after a read-out of the envelope at one place (bar forces,
// displacements at a node, a support's reactions, the plate moments,
// membrane forces, transverse forces or surface stresses of a plane
// element, the transverse nodal forces at a node):
// which load variants make the maximum and the minimum of one chosen force
// there ("Lista wariantów"), and what each of them gives at the place with
// its factor and the sum ("Lista wartości").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/stan_list.h"
#include "results/stan_rysunku.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// The envelope at a bar place and the variants of its extremes: the
// engine's tables (a row per contributing variant, a column per force,
// signed variant numbers) and the 6.10a marks of each side.
struct TSkladnikiMiejsca {
  std::vector<std::array<std::int32_t, 8>> Maks, Min;
  std::array<std::uint8_t, 8> WzorMaks{}, WzorMin{};
  int Wiodaca = 0;  // the leading force of the envelope, 0 each by itself
  // Bar stresses: of the normal stresses (else the shears), the section
  // points of the greatest and the least, each variant's own stresses.
  bool Normalne = true;
  int PunktMaks = 1, PunktMin = 1;
  std::vector<std::array<double, 8>> Naprezenia;
  // Reactions: the weight of the column or wall standing on the support
  // (0 none, or not added) and its factor.
  double CiezarSlupa = 0, MnoznikCiezaru = 1;
  // Subgrade: the tables' column (1-based) of the normal pressure at the
  // place, and each variant's own (characteristic) normal pressure there.
  int KolumnaOdporu = 0;
  std::vector<double> Odpory;
  // Plane elements: each variant's own components at the element (mx, my,
  // -mxy, or my, mx, -mxy under "Wektor"; nx, ny, nxy; qx, qy, tau, or the
  // nodal force alone; sx, sy, sz, txy), the tables' columns in the same
  // order.
  std::vector<std::array<double, 4>> Plaskie;
};
// The kind of result a place of the envelope read-out is of: bar forces,
// node displacements, support reactions, the subgrade's pressure or a
// plane element's result.
enum class RodzajSkladnikow {
  SilyPretow,
  NaprezeniaPretow,
  Ugiecia,
  Reakcje,
  Odpory,
  Momenty,
  SilyTarczowe,
  SilyPoprzeczne,
  NaprezeniaPlaskie
};
RodzajSkladnikow RodzajSkladnikowMiejsca(const TMiejsceOdczytu& m);
// False when the results cannot give the place's envelope.
bool SkladnikiMiejsca(Wyniki& w, const TMiejsceOdczytu& m, TSkladnikiMiejsca& s);

// The variants listed for side `maks` and force k (1..6): under
// "Sumowanie" every permanent variant (codes 1 and 10) first, then the
// table's entries of the column in row order.
std::vector<std::int32_t> WariantySkladowej(const Wyniki& w, const TSkladnikiMiejsca& s, bool maks, int k);
// The factor with which entry e enters the extreme of side `maks`.
double MnoznikSkladnika(const Wyniki& w, std::int32_t e, bool maks, bool wzor610a);

// The list of the variants forming an extreme and the list of their values
// at the place (characteristic, factor, design value, sum).
void BudujListeWariantowSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, bool maks,
                                  bool wzor610a, TLista& l);
void BudujListeSkladnikowSilPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                   const std::vector<double>& wartosci, int skladowa, bool maks, bool wzor610a,
                                   TLista& l);
// The same of the displacements at a node (mm and degrees): with a leading
// component of the envelope every component of the model type without
// factors, else the chosen one with its factors and the sum.
void BudujListeSkladnikowUgiec(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                               const std::vector<std::array<double, 6>>& wartosci, int skladowa, bool wszystkie,
                               bool maks, bool wzor610a, TLista& l);
// The same of a bar stress at the place (MPa).
void BudujListeSkladnikowNaprezenPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                        const std::vector<double>& wartosci, bool maks, bool wzor610a, TLista& l);
// The same of a support's reaction component (kN, kNm); the vertical
// component adds the weight of the column on the support, when there is
// one, as a line of its own.
void BudujListeSkladnikowReakcji(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                 const std::vector<double>& wartosci, int skladowa, bool maks, bool wzor610a,
                                 TLista& l, double ciezar = 0, double mnoznikCiezaru = 1);

// The same of a plate moment (kNm/m) or membrane force (kN/m) of a plane
// element; the membrane forces of an envelope led by one component list
// every component the read-out ticks, without factors.
void BudujListeSkladnikowPlaskich(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                  const std::vector<std::array<double, 6>>& wartosci, bool tarczowe, int skladowa,
                                  bool maks, bool wzor610a, TLista& l);

// The same of one component of a plane element's transverse forces (kN/m),
// their shear stress (MPa), a transverse nodal force (kN) or a surface
// stress (MPa): `naglowek` heads the value column, `jednostka` follows the
// sum.
void BudujListeSkladnikowPowierzchni(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                     const std::vector<double>& wartosci, const std::string& naglowek,
                                     const std::string& jednostka, bool maks, bool wzor610a, TLista& l);

// The same of the subgrade's normal pressure at the place (kPa).
void BudujListeSkladnikowOdporu(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                const std::vector<double>& wartosci, bool maks, bool wzor610a, TLista& l);

class TFormNumeryZ : public ui::Form {
 public:
  ui::GroupBox GroupBoxMax{this, "GroupBoxMax"};
  ui::SpeedButton SpeedButtonMax{&GroupBoxMax, "SpeedButtonMax"};
  ui::SpeedButton SpeedButtonWarMax{&GroupBoxMax, "SpeedButtonWarMax"};
  ui::SpeedButton SpeedButtonNowyMax{&GroupBoxMax, "SpeedButtonNowyMax"};
  ui::GroupBox GroupBoxMin{this, "GroupBoxMin"};
  ui::SpeedButton SpeedButtonMin{&GroupBoxMin, "SpeedButtonMin"};
  ui::SpeedButton SpeedButtonWarMin{&GroupBoxMin, "SpeedButtonWarMin"};
  ui::SpeedButton SpeedButtonNowyMin{&GroupBoxMin, "SpeedButtonNowyMin"};
  ui::GroupBox GroupBoxDla{this, "GroupBoxDla"};
  ui::RadioButton RadioButtonX{&GroupBoxDla, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxDla, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxDla, "RadioButtonZ"};
  ui::RadioButton RadioButtonXx{&GroupBoxDla, "RadioButtonXx"};
  ui::RadioButton RadioButtonYy{&GroupBoxDla, "RadioButtonYy"};
  ui::RadioButton RadioButtonZz{&GroupBoxDla, "RadioButtonZz"};
  ui::CheckBox CheckBoxNie{this, "CheckBoxNie"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label4{this, "Label4"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The read-out place of the envelope: bar forces, displacements at a
  // node or a support's reactions.
  TFormNumeryZ(Wyniki& w, const TMiejsceOdczytu& miejsce);

  void FormActivate();
  void ListaWariantow(bool maks);
  void ListaWartosci(bool maks);
  // "Nowy wariant": an added variant of the side's variants with their
  // factors, through the added-variant dialog.
  void NowyWariant(bool maks);
  void CheckBoxNieClick();

  int SkladowaObwiedni = 0;  // the chosen force 1..6, 0 none

 private:
  std::array<ui::RadioButton*, 6> Przyciski();
  // The component (1..6) the button at place 0..5 (X .. Zz) stands for,
  // and the button of a component.
  int Numer(int pozycja) const;
  ui::RadioButton* Przycisk(int skladowa);
  // The force whose extreme is explained: the leading one when the
  // envelope has one, else the chosen one; of bar stresses the extreme's
  // section point (or the shear read) on side `maks`.
  int Skladowa(bool maks = true) const;
  std::string Podpis(bool maks, bool wartosci) const;
  // The components offered for the kind: captions and which are shown.
  void UstawSkladowe(std::array<bool, 6>& widoczne);
  // Each listed variant's own values at the place (the six components).
  std::vector<std::array<double, 6>> WartosciWariantow(const std::vector<std::int32_t>& warianty) const;
  TOpcjeOdczytu& Opcje() const;
  // The results of a plane element (or the transverse nodal forces).
  bool Plaski() const {
    return rodzaj_ == RodzajSkladnikow::Momenty || rodzaj_ == RodzajSkladnikow::SilyTarczowe ||
           rodzaj_ == RodzajSkladnikow::SilyPoprzeczne || rodzaj_ == RodzajSkladnikow::NaprezeniaPlaskie;
  }
  // The transverse forces read as the nodal forces at a node.
  bool Wezlowe() const { return rodzaj_ == RodzajSkladnikow::SilyPoprzeczne && miejsce_.Wezel > 0; }
  Wyniki& w_;
  RodzajSkladnikow rodzaj_ = RodzajSkladnikow::SilyPretow;
  TMiejsceOdczytu miejsce_;
  TSkladnikiMiejsca s_;
  bool aktywowany_ = false;
};

}  // namespace qd6::wyniki

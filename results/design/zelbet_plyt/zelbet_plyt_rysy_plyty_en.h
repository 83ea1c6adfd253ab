#pragma once
// "Dane do zarysowania płyty wg PN-EN 1992-1-1:2008" (TFormRysyPlytyEN): the
// crack and deflection data of an EN plate, the assumptions of the EN shell
// dialog without the side of the vertical bars and the medium-term load:
// fct,eff of any age from 3 to 25500 days, the age of the structure only
// under long-term load (t0 + 2 days under short-term load). OK writes the
// set's 840-byte record of .RYP; OK with no variant chosen deletes the
// crack data.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormRysyPlytyEN : public TFormRysyPowEN {
 public:
  ui::Label LabelEff{&GroupBoxBet, "LabelEff"};
  // Shown only while the iterative cracked-plate deflection runs.
  ui::SpeedButton SpeedButtonDrukuj{this, "SpeedButtonDrukuj"}, SpeedButtonSchowek{this, "SpeedButtonSchowek"};

  explicit TFormRysyPlytyEN(Wyniki& w);
  void FormActivate() override;
  void ButtonOKClick() override;
  // The data saved, then their report lines in BuforListy (emptied first);
  // false when the data could not be saved.
  bool LinieDanychUgiec();
  void SpeedButtonDrukujClick();
  void SpeedButtonSchowekClick();

 protected:
  PlikZadania PlikOdczytu() override;
  bool ZaznaczWarianty() const override { return false; }
  int NajwiekszyWiekEff() const override { return 25500; }
  int KrokWiekuEff(int t, bool wGore) const override;
  void UzupelnijRekord(TRysaPlyty& r) override;
  // Only the added variants marked for cracks go; the others are the
  // engineer's own and stay.
  bool UsunDodane() override;

 private:
  // The age of the structure belongs to the long-term load only.
  void PokazWiekObiektu();
};

// The EN plate's crack data 50 pixels right of and below the saved dialog
// place (kept when it closes); the modal result.
int PokazRysyPlytyEN(Wyniki& w);

}  // namespace qd6::wyniki

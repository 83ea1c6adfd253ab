#pragma once
// The force file of a reaction list ("Plik z siłami", "Plik z siłami MAX",
// "Plik z siłami MIN"): the reactions of the listed supports written as the
// forces they put on the structure below, one tab-separated line per
// support, for use outside the program; the dialog TFormOpisPliku asks for
// its description, its name and the least force written. A displacement
// list writes the displacements of its nodes the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::wyniki {

// The extreme a force file takes: 0 and 1 the maximum, 2 the minimum of
// the envelope (a variant has one value).
enum RodzajPlikuSil : int { PlikSil = 0, PlikSilMax = 1, PlikSilMin = 2 };

// The default description: the variant's name and the kind of its values,
// or the envelope's half and kind; the weight of columns and walls when it
// is added (to forces, not to displacements).
std::string OpisPlikuSil(const Wyniki& w, bool sily = true);

// The lines of the file after its description: per supported node among
// `wezly` (positions) its line number, the variant (0 the envelope), its
// coordinates and the six components the reaction list shows, negated
// (the force on the supporting structure), |value| below `minimum` as 0;
// a plate adds the support type and its two dimensions.
std::vector<std::string> LiniePlikuSil(Wyniki& w, const std::vector<std::int32_t>& wezly, double minimum,
                                       int rodzaj);
// The same of a displacement list: per listed node the six components the
// list shows (mm and degrees, as listed; 0 for the others).
std::vector<std::string> LiniePlikuPrzemieszczen(Wyniki& w, const std::vector<std::int32_t>& wezly, int rodzaj);
// The same of the compliance list of elastic supports: per entry k its
// number (5 wide), the node's X, Y, Z (three decimals, 10 wide each), "0,0"
// twice (5 wide) and the compliance (the task's decimals, 15 wide).
std::vector<std::string> LiniePlikuPodatnosci(const Wyniki& w);

class TFormOpisPliku : public ui::Form {
 public:
  ui::Label LabelNazwa{this, "LabelNazwa"};
  ui::Label LabelPliku{this, "LabelPliku"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Edit EditPlik{this, "EditPlik"};
  ui::Label LabelMniejsze{this, "LabelMniejsze"};
  ui::Label LabelOpuszczone{this, "LabelOpuszczone"};
  ui::Edit EditMin{this, "EditMin"};
  ui::UpDown UpDownMin{this, "UpDownMin"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};

  // With `przemieszczenia` the file of a displacement list, with
  // `podatnosci` that of the compliance list.
  TFormOpisPliku(Wyniki& w, std::vector<std::int32_t> wezly, int rodzaj, bool przemieszczenia = false,
                 bool podatnosci = false);
  void FormActivate();
  void UpDownMinClick(bool wGore);
  void ButtonOkClick();

 private:
  Wyniki& w_;
  std::vector<std::int32_t> wezly_;
  int rodzaj_;
  bool przemieszczenia_;
  bool podatnosci_;
};

// Opens the dialog for the nodes of a reaction list (or of a displacement
// list).
void ZapiszPlikSilowy(Wyniki& w, const std::vector<std::int32_t>& wezly, int rodzaj, bool przemieszczenia = false);
// The file of the compliance list ("Plik z podporami"), the result buttons
// disabled meanwhile.
void ZapiszPlikPodpor(Wyniki& w);

}  // namespace qd6::wyniki

// Gallery page of the drop handling: the check list of folders offered after loose designs
// from several folders were dropped.

#include "Gallery.h"

#include "transfer/DropOfferDialog.h"

GALLERY_PAGE(dropOffer, "transfer-drop-offer")
{
    auto* dialog = new DropOfferDialog(
        nullptr, {{"/home/user/Downloads/Flowers", {"/home/user/Downloads/Flowers/Rose.pes"}, 12, false},
                  {"/home/user/Downloads/Alphabet", {"/home/user/Downloads/Alphabet/A.pes"}, 1000, true},
                  {"/home/user/Desktop", {"/home/user/Desktop/Heart.dst"}, 1, false}});
    dialog->adjustSize();
    return dialog;
}

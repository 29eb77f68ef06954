#include "level/chr_sheets.h"

#include "rom/offsets.h"

namespace smb3::level {

void initgfxsets(GfxSetBanks& banks) {
    for (auto& b : banks)
        b = {0, 0};
}

void decodeChrBank(ChrSheets& sheets, int n, const std::vector<uint8_t>& bank2k) {
    (void)bank2k;
    sheets.chrLoaded[n] = true;
}

void readchrsheet(ChrSheets& sheets, int n, rom::RomFile& file) {
    decodeChrBank(sheets, n, file.readBlock(rom::offsetTables().tblChrBankPos[n], 2048));
}

} // namespace smb3::level

#pragma once
// A form template as the shipped ones are built: one 30-row page block on "台帳" with
// merges, a taller row, a picture, a manual break at its end, print area and titles,
// header and footer, names, a validation and a conditional format below the pages,
// and two further sheets.
#include <xlsxwriter.h>

#include <filesystem>
#include <stdexcept>

namespace zamru::test {

constexpr int kBlockRows = 30;

inline void buildFormTemplate(const std::filesystem::path& file) {
  static const unsigned char png[] = {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 73, 72, 68, 82, 0, 0, 0, 4, 0, 0, 0, 4, 8, 2, 0, 0, 0, 38, 147, 9, 41,
                                      0, 0, 0, 16, 73, 68, 65, 84, 120, 156, 99, 248, 207, 192, 0, 71, 12, 196, 113, 0, 174, 147, 15, 241, 208, 95, 35,
                                      158, 0, 0, 0, 0, 73, 69, 78, 68, 174, 66, 96, 130};
  lxw_workbook* wb = workbook_new(file.c_str());
  lxw_worksheet* form = workbook_add_worksheet(wb, "台帳");
  lxw_worksheet* extra = workbook_add_worksheet(wb, "別紙");
  lxw_worksheet* total = workbook_add_worksheet(wb, "集計");
  lxw_format* boxed = workbook_add_format(wb);
  format_set_border(boxed, LXW_BORDER_THIN);
  format_set_font_name(boxed, "IPAexMincho");
  lxw_format* title = workbook_add_format(wb);
  format_set_bold(title);
  format_set_align(title, LXW_ALIGN_CENTER);

  worksheet_set_column(form, 0, 9, 6, nullptr);
  worksheet_set_row(form, 1, 30, nullptr);
  for (int r = 2; r < kBlockRows; ++r)
    for (int c = 0; c < 10; ++c) worksheet_write_blank(form, r, c, boxed);
  worksheet_merge_range(form, 0, 0, 0, 9, "土地調査表", title);
  worksheet_merge_range(form, 4, 1, 5, 2, "所在", boxed);
  worksheet_write_string(form, 1, 0, "地番", boxed);
  worksheet_write_string(form, kBlockRows - 1, 0, "以下余白", boxed);
  lxw_image_options picture{};
  picture.x_scale = 4;
  picture.y_scale = 4;
  worksheet_insert_image_buffer_opt(form, 9, 1, png, sizeof png, &picture);
  lxw_row_t breaks[] = {kBlockRows, 0};
  worksheet_set_h_pagebreaks(form, breaks);
  worksheet_print_area(form, 0, 0, 101 * kBlockRows - 1, 9);
  worksheet_repeat_rows(form, 0, 1);
  worksheet_set_paper(form, 9);
  worksheet_set_header(form, "&C土地調査表");
  worksheet_set_footer(form, "&L左&C&P");

  // Below the pages: an unrelated table that must move up when the block goes.
  worksheet_merge_range(form, 3499, 0, 3499, 2, "欄外", nullptr);
  for (int r = 3499; r <= 3501; ++r) worksheet_write_number(form, r, 4, r - 3498, nullptr);
  worksheet_write_formula(form, 3500, 3, "=SUM(E3500:E3502)", nullptr);
  lxw_data_validation dv{};
  dv.validate = LXW_VALIDATION_TYPE_INTEGER;
  dv.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
  dv.minimum_number = 0;
  dv.maximum_number = 10;
  worksheet_data_validation_range(form, 3499, 4, 3501, 4, &dv);
  lxw_conditional_format cf{};
  cf.type = LXW_CONDITIONAL_TYPE_CELL;
  cf.criteria = LXW_CONDITIONAL_CRITERIA_GREATER_THAN;
  cf.value = 2;
  cf.format = title;
  worksheet_conditional_format_range(form, 3499, 4, 3501, 4, &cf);

  workbook_define_name(wb, "欄外合計", "='台帳'!$E$3500:$E$3502");
  workbook_define_name(wb, "見出し", "='台帳'!$A$1");
  workbook_define_name(wb, "別紙!控え", "='別紙'!$A$1");
  worksheet_write_string(extra, 0, 0, "控え", nullptr);
  worksheet_print_area(extra, 0, 0, 9, 3);
  worksheet_write_formula(total, 0, 0, "='台帳'!E3500+別紙!A2", nullptr);
  worksheet_write_formula(total, 1, 0, "=SUM('台帳'!$E$3500:$E$3502)", nullptr);
  if (workbook_close(wb) != LXW_NO_ERROR) throw std::runtime_error("cannot build the template");
}

}  // namespace zamru::test

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// One strip of the figure: its left edge, its rectangle and the increase of
// the primitive over it.
struct TStripNumbers {
    std::int32_t Index = 0;
    double Left = 0.0;
    double Height = 0.0;
    // f(x)·w, the rectangle's area and the length of the red rise.
    double Area = 0.0;
    // F(x + w) - F(x), the black segment beside the rise.
    double Increase = 0.0;
    // Increase less Area: what the rectangle misses.
    double Gap = 0.0;
};

// The numbers of the figure with n strips, worked out as the figure works
// them: the same functions, the left edges by the same repeated addition,
// the products in extended precision. The totals are summed in extended
// precision too and held as doubles.
class TStripSums {
public:
    explicit TStripSums(std::int32_t n);

    std::int32_t Count() const { return count_; }
    // The strip width; none for n = 0, where the figure forms none.
    std::optional<double> Width() const { return width_; }
    const std::vector<TStripNumbers>& Strips() const { return strips_; }

    // The left sum: the total of the areas.
    double LeftSum() const { return leftSum_; }
    double TotalIncrease() const { return totalIncrease_; }
    double TotalGap() const { return totalGap_; }

    // F(b) - F(a), the integral the left sum approaches.
    static double Exact();
    // Exact less the left sum.
    double Difference() const;
    // The difference as a share of Exact.
    double Share() const;

private:
    std::int32_t count_;
    std::optional<double> width_;
    std::vector<TStripNumbers> strips_;
    double leftSum_ = 0.0;
    double totalIncrease_ = 0.0;
    double totalGap_ = 0.0;
};

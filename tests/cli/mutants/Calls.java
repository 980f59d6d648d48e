public class Calls {
    interface Shape { double area(); }
    static class Square implements Shape {
        final double side;
        Square(double side) { this.side = side; }
        public double area() { return side * side; }
    }
    static class Circle implements Shape {
        final double r;
        Circle(double r) { this.r = r; }
        public double area() { return 3.0 * r * r; }
        public String toString() { return "circle " + r; }
    }

    public static void main(String[] args) {
        Shape[] shapes = {new Square(2), new Circle(1), new Square(3)};
        double total = 0;
        for (Shape s : shapes) total += s.area();
        Object o = shapes[1];
        System.out.println(total + " " + o + " " + (o instanceof Shape) + " " + o.hashCode() % 1);
    }
}

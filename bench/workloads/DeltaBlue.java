import java.util.ArrayList;
import java.util.List;

// An incremental one-way constraint solver: chains of equalities and a
// projection through scale constraints, re-planned each time an input
// changes (virtual calls, lists, small objects).
public class DeltaBlue {
    static final int REQUIRED = 0, STRONG_PREFERRED = 1, PREFERRED = 2, STRONG_DEFAULT = 3,
            NORMAL = 4, WEAK_DEFAULT = 5, WEAKEST = 6;

    static boolean stronger(int a, int b) { return a < b; }
    static boolean weaker(int a, int b) { return a > b; }
    static int weakest(int a, int b) { return weaker(a, b) ? a : b; }

    static final class Variable {
        int value;
        final List<Constraint> constraints = new ArrayList<>(2);
        Constraint determinedBy;
        int mark;
        int walkStrength = WEAKEST;
        boolean stay = true;
        Variable(int value) { this.value = value; }
        void remove(Constraint c) {
            constraints.remove(c);
            if (determinedBy == c) determinedBy = null;
        }
    }

    abstract static class Constraint {
        final Planner planner;
        final int strength;
        Constraint(Planner planner, int strength) { this.planner = planner; this.strength = strength; }

        void add() {
            addToGraph();
            planner.incrementalAdd(this);
        }

        void destroy() {
            if (isSatisfied()) planner.incrementalRemove(this);
            else removeFromGraph();
        }

        boolean isInput() { return false; }

        Constraint satisfy(int mark) {
            chooseMethod(mark);
            if (!isSatisfied()) {
                if (strength == REQUIRED) throw new IllegalStateException("could not satisfy a required constraint");
                return null;
            }
            markInputs(mark);
            Variable out = output();
            Constraint overridden = out.determinedBy;
            if (overridden != null) overridden.markUnsatisfied();
            out.determinedBy = this;
            if (!planner.addPropagate(this, mark)) throw new IllegalStateException("cycle");
            out.mark = mark;
            return overridden;
        }

        abstract void addToGraph();
        abstract void removeFromGraph();
        abstract void chooseMethod(int mark);
        abstract boolean isSatisfied();
        abstract void markInputs(int mark);
        abstract boolean inputsKnown(int mark);
        abstract Variable output();
        abstract void markUnsatisfied();
        abstract void recalculate();
        abstract void execute();
    }

    abstract static class UnaryConstraint extends Constraint {
        final Variable out;
        boolean satisfied;
        UnaryConstraint(Planner p, Variable v, int strength) { super(p, strength); out = v; add(); }
        void addToGraph() { out.constraints.add(this); satisfied = false; }
        void removeFromGraph() { out.remove(this); satisfied = false; }
        void chooseMethod(int mark) { satisfied = out.mark != mark && stronger(strength, out.walkStrength); }
        boolean isSatisfied() { return satisfied; }
        void markInputs(int mark) {}
        boolean inputsKnown(int mark) { return true; }
        Variable output() { return out; }
        void markUnsatisfied() { satisfied = false; }
        void recalculate() {
            out.walkStrength = strength;
            out.stay = !isInput();
            if (out.stay) execute();
        }
    }

    static final class StayConstraint extends UnaryConstraint {
        StayConstraint(Planner p, Variable v, int strength) { super(p, v, strength); }
        void execute() {}
    }

    static final class EditConstraint extends UnaryConstraint {
        EditConstraint(Planner p, Variable v, int strength) { super(p, v, strength); }
        boolean isInput() { return true; }
        void execute() {}
    }

    static final int NONE = 0, FORWARD = 1, BACKWARD = 2;

    abstract static class BinaryConstraint extends Constraint {
        final Variable v1, v2;
        int direction = NONE;
        BinaryConstraint(Planner p, Variable v1, Variable v2, int strength) {
            super(p, strength);
            this.v1 = v1;
            this.v2 = v2;
        }
        void chooseMethod(int mark) {
            if (v1.mark == mark) {
                direction = v2.mark != mark && stronger(strength, v2.walkStrength) ? FORWARD : NONE;
            } else if (v2.mark == mark) {
                direction = v1.mark != mark && stronger(strength, v1.walkStrength) ? BACKWARD : NONE;
            } else if (weaker(v1.walkStrength, v2.walkStrength)) {
                direction = stronger(strength, v1.walkStrength) ? BACKWARD : NONE;
            } else {
                direction = stronger(strength, v2.walkStrength) ? FORWARD : BACKWARD;
            }
        }
        void addToGraph() {
            v1.constraints.add(this);
            v2.constraints.add(this);
            direction = NONE;
        }
        void removeFromGraph() {
            v1.remove(this);
            v2.remove(this);
            direction = NONE;
        }
        boolean isSatisfied() { return direction != NONE; }
        void markInputs(int mark) { input().mark = mark; }
        Variable input() { return direction == FORWARD ? v1 : v2; }
        Variable output() { return direction == FORWARD ? v2 : v1; }
        void markUnsatisfied() { direction = NONE; }
        boolean inputsKnown(int mark) {
            Variable i = input();
            return i.mark == mark || i.stay || i.determinedBy == null;
        }
        void recalculate() {
            Variable in = input(), out = output();
            out.walkStrength = weakest(strength, in.walkStrength);
            out.stay = in.stay;
            if (out.stay) execute();
        }
    }

    static final class EqualityConstraint extends BinaryConstraint {
        EqualityConstraint(Planner p, Variable v1, Variable v2, int strength) { super(p, v1, v2, strength); add(); }
        void execute() { output().value = input().value; }
    }

    static final class ScaleConstraint extends BinaryConstraint {
        final Variable scale, offset;
        ScaleConstraint(Planner p, Variable src, Variable scale, Variable offset, Variable dest, int strength) {
            super(p, src, dest, strength);
            this.scale = scale;
            this.offset = offset;
            add();
        }
        void addToGraph() {
            super.addToGraph();
            scale.constraints.add(this);
            offset.constraints.add(this);
        }
        void removeFromGraph() {
            super.removeFromGraph();
            scale.remove(this);
            offset.remove(this);
        }
        void markInputs(int mark) {
            super.markInputs(mark);
            scale.mark = mark;
            offset.mark = mark;
        }
        void execute() {
            if (direction == FORWARD) v2.value = v1.value * scale.value + offset.value;
            else v1.value = (v2.value - offset.value) / scale.value;
        }
        void recalculate() {
            Variable in = input(), out = output();
            out.walkStrength = weakest(strength, in.walkStrength);
            out.stay = in.stay && scale.stay && offset.stay;
            if (out.stay) execute();
        }
    }

    static final class Planner {
        int currentMark;

        void incrementalAdd(Constraint c) {
            int mark = ++currentMark;
            Constraint overridden = c.satisfy(mark);
            while (overridden != null) overridden = overridden.satisfy(mark);
        }

        void incrementalRemove(Constraint c) {
            Variable out = c.output();
            c.markUnsatisfied();
            c.removeFromGraph();
            List<Constraint> unsatisfied = removePropagateFrom(out);
            for (int strength = REQUIRED; strength < WEAKEST; strength++) {
                for (Constraint u : unsatisfied) {
                    if (u.strength == strength) incrementalAdd(u);
                }
            }
        }

        List<Constraint> makePlan(List<Constraint> sources) {
            int mark = ++currentMark;
            List<Constraint> plan = new ArrayList<>();
            List<Constraint> todo = sources;
            int next = 0;
            while (next < todo.size()) {
                Constraint c = todo.get(next++);
                if (c.output().mark != mark && c.inputsKnown(mark)) {
                    plan.add(c);
                    c.output().mark = mark;
                    addConstraintsConsumingTo(c.output(), todo);
                }
            }
            return plan;
        }

        List<Constraint> extractPlan(Constraint edit) {
            List<Constraint> sources = new ArrayList<>();
            if (edit.isInput() && edit.isSatisfied()) sources.add(edit);
            return makePlan(sources);
        }

        boolean addPropagate(Constraint c, int mark) {
            List<Constraint> todo = new ArrayList<>();
            todo.add(c);
            for (int next = 0; next < todo.size(); next++) {
                Constraint d = todo.get(next);
                if (d.output().mark == mark) {
                    incrementalRemove(c);
                    return false;
                }
                d.recalculate();
                addConstraintsConsumingTo(d.output(), todo);
            }
            return true;
        }

        List<Constraint> removePropagateFrom(Variable out) {
            out.determinedBy = null;
            out.walkStrength = WEAKEST;
            out.stay = true;
            List<Constraint> unsatisfied = new ArrayList<>();
            List<Variable> todo = new ArrayList<>();
            todo.add(out);
            for (int next = 0; next < todo.size(); next++) {
                Variable v = todo.get(next);
                for (Constraint c : v.constraints) {
                    if (!c.isSatisfied()) unsatisfied.add(c);
                }
                Constraint determining = v.determinedBy;
                for (Constraint c : v.constraints) {
                    if (c != determining && c.isSatisfied()) {
                        c.recalculate();
                        todo.add(c.output());
                    }
                }
            }
            return unsatisfied;
        }

        void addConstraintsConsumingTo(Variable v, List<Constraint> into) {
            Constraint determining = v.determinedBy;
            for (Constraint c : v.constraints) {
                if (c != determining && c.isSatisfied()) into.add(c);
            }
        }
    }

    static void run(List<Constraint> plan) {
        for (Constraint c : plan) c.execute();
    }

    static long chainTest(int n) {
        Planner planner = new Planner();
        Variable[] vars = new Variable[n + 1];
        for (int i = 0; i <= n; i++) vars[i] = new Variable(0);
        for (int i = 0; i < n; i++) new EqualityConstraint(planner, vars[i], vars[i + 1], REQUIRED);
        new StayConstraint(planner, vars[n], STRONG_DEFAULT);
        EditConstraint edit = new EditConstraint(planner, vars[0], PREFERRED);
        List<Constraint> plan = planner.extractPlan(edit);
        long sum = 0;
        for (int i = 0; i < 100; i++) {
            vars[0].value = i;
            run(plan);
            if (vars[n].value != i) throw new IllegalStateException("chain test failed");
            sum += vars[n].value;
        }
        return sum;
    }

    static void change(Planner planner, Variable v, int value) {
        EditConstraint edit = new EditConstraint(planner, v, PREFERRED);
        List<Constraint> plan = planner.extractPlan(edit);
        for (int i = 0; i < 10; i++) {
            v.value = value;
            run(plan);
        }
        edit.destroy();
    }

    static long projectionTest(int n) {
        Planner planner = new Planner();
        Variable scale = new Variable(10), offset = new Variable(1000);
        Variable src = null, dst = null;
        Variable[] dests = new Variable[n];
        for (int i = 0; i < n; i++) {
            src = new Variable(i);
            dst = new Variable(i);
            dests[i] = dst;
            new StayConstraint(planner, src, NORMAL);
            new ScaleConstraint(planner, src, scale, offset, dst, REQUIRED);
        }
        change(planner, src, 17);
        if (dst.value != 1170) throw new IllegalStateException("projection 1 failed");
        change(planner, dst, 1050);
        if (src.value != 5) throw new IllegalStateException("projection 2 failed");
        change(planner, scale, 5);
        long sum = 0;
        for (int i = 0; i < n - 1; i++) {
            if (dests[i].value != i * 5 + 1000) throw new IllegalStateException("projection 3 failed");
            sum += dests[i].value;
        }
        change(planner, offset, 2000);
        for (int i = 0; i < n - 1; i++) {
            if (dests[i].value != i * 5 + 2000) throw new IllegalStateException("projection 4 failed");
            sum += dests[i].value;
        }
        return sum;
    }

    public static void main(String[] args) {
        int iterations = args.length > 0 ? Integer.parseInt(args[0]) : 60;
        long sum = 0;
        for (int i = 0; i < iterations; i++) {
            sum += chainTest(100);
            sum += projectionTest(100);
        }
        System.out.println("DeltaBlue " + sum);
    }
}
